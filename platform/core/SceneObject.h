#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/CastMemo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace tint {

class World;

// Told when something that decides where an object's shapes stand may have changed: its place or a
// parent's, its activity, a component switched, its removal asked for. The physics system watches
// the objects it has records of, so that still ones cost it nothing. A change may be told more
// than once; the watcher sorts that out.
class ChangeWatcher {
  public:
    virtual void objectChanged(SceneObject& object) = 0;

  protected:
    ~ChangeWatcher() = default;
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    SceneObject(World& world, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool hasTag(std::string_view tag) const { return tag_ == tag; }

    bool activeFlag() const { return active_; }
    bool activeInTree() const { return activeInTree_; }
    // Runs the creation, enabling and disabling hooks that the change calls for at once; first-frame
    // hooks follow before the next frame step.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    void setParent(SceneObject* parent, bool keepWorldPosition = true);
    SceneObject* findChild(std::string_view name) const;

    // One watcher an object; null stops the telling.
    void setWatcher(ChangeWatcher* watcher);
    void reportChange();      // this object only
    void reportTreeChange();  // this object and everything below it

    // Set when a removal was requested; the object goes at the end of the frame.
    bool removalPending() const { return removalPending_; }
    bool keptAcrossLoads() const { return keep_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* find() const;
    template <class T>
    T* findEnabled() const;  // the component of type T while it is switched on
    template <class T>
    T* findInTree() const;  // this object first, then its children, depth first
    template <class T>
    std::vector<T*> findAll() const;
    template <class T, class... Args>
    T& add(Args&&... args);
    Component& add(std::unique_ptr<Component> component);
    // Whether some component here has a while-in-trigger hook: most trigger pairs go on without one.
    bool hasStayHooks() const { return !stayHooks_.empty(); }

  private:
    friend class World;
    friend class SceneBuilder;
    template <class T>
    static T* cast(Component& c);
    template <class>
    friend class Ref;
    void applyActivation(bool becameActive);
    void setActiveFlag(bool active);
    // Works out activeInTree_ again here and below; called whenever an own flag or a parent changes.
    void refreshActiveInTree();
    void attachChild(SceneObject* child);
    void detachChild(SceneObject* child);
    void markWatchedUpwards();

    World& world_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool activeInTree_ = true;  // active_ here and on every parent: read every frame, so kept
    bool removalPending_ = false;
    bool keep_ = false;
    bool live_ = false;     // false while a scene or template is still being built
    bool removed_ = false;  // its removal took effect; it is kept until its scene goes
    Transform transform_{*this};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Those of components_ whose class has a while-in-trigger hook, in the same order: a step
    // tells them of every trigger they are in.
    std::vector<Component*> stayHooks_;
    ChangeWatcher* watcher_ = nullptr;
    // This object or one below it has (or had) a watcher: changes elsewhere walk no subtree.
    bool watchedBelow_ = false;
};

// dynamic_cast, asked once per component class and type.
template <class T>
T* SceneObject::cast(Component& c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        if (CastMemo* memo = c.casts_) {
            switch (memo->known(typeid(T))) {
                case CastMemo::Answer::Is:
                    return static_cast<T*>(&c);
                case CastMemo::Answer::IsNot:
                    return nullptr;
                case CastMemo::Answer::Unknown:
                    break;
            }
            T* t = dynamic_cast<T*>(&c);
            memo->remember(typeid(T), t != nullptr);
            return t;
        }
    }
    return dynamic_cast<T*>(&c);
}

template <class T>
T* SceneObject::find() const {
    for (auto& c : components_)
        if (auto* t = cast<T>(*c)) return t;
    return nullptr;
}

template <class T>
T* SceneObject::findEnabled() const {
    T* c = find<T>();
    return c && c->enabled() ? c : nullptr;
}

template <class T>
T* SceneObject::findInTree() const {
    if (auto* t = find<T>()) return t;
    for (auto* child : children_)
        if (auto* t = child->findInTree<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::findAll() const {
    std::vector<T*> found;
    for (auto& c : components_)
        if (auto* t = cast<T>(*c)) found.push_back(t);
    return found;
}

template <class T, class... Args>
T& SceneObject::add(Args&&... args) {
    return static_cast<T&>(add(std::make_unique<T>(std::forward<Args>(args)...)));
}

inline bool Component::isRunning() const {
    return enabled_ && object_->activeInTree();
}

template <class T>
T* Component::find() const {
    return object_->find<T>();
}

template <class T>
Ref<T>::Ref(T* target) : target_(target) {
    if (!target) return;
    SceneObject* owner;
    if constexpr (std::is_same_v<T, SceneObject>)
        owner = target;
    else
        owner = &target->object();
    owner_ = owner->weak_from_this();
    ownerObject_ = owner;
}

// A removed object is kept until its scene goes, but reads as gone from its removal on.
template <class T>
T* Ref<T>::get() const {
    return !owner_.expired() && !ownerObject_->removed_ ? target_ : nullptr;
}

using ObjRef = Ref<SceneObject>;

}  // namespace tint
