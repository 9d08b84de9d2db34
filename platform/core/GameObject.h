/*
 * Defines a node of the scene tree: a named, tagged object that owns its transform and components
 * and links to its parent and children. Component lookups go by C++ type through the component
 * list. The file also holds the template bodies of Component and Ref that need the full object
 * type. A Ref watches the object's shared ownership, so it turns null when the object is
 * destroyed.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace tint {

class World;

// Objects must be owned by a shared_ptr: Ref relies on weak_from_this(), which is empty otherwise
// and would make each Ref read as null.
class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(World& world, std::string name);
    // Components, children and the transform refer to the object by address, so a copy would leave
    // them tied to the old one.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Runs the creation, enabling and disabling hooks that the change calls for at once; first-frame
    // hooks follow before the next frame step.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // A null parent makes this object a root.
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    GameObject* findChild(std::string_view name) const;

    // Set when a removal was requested; the object goes at the end of the frame.
    bool removalPending() const { return removalPending_; }
    bool keptAcrossLoads() const { return keep_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren() const;  // this object first, then its children, depth first
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    Component& addComponent(std::unique_ptr<Component> component);

  private:
    // removalPending_, keep_ and live_ have no public setter; these two classes reach them
    // directly.
    friend class World;
    friend class SceneBuilder;
    void applyActivation(bool becameActive);
    void attachChild(GameObject* child);
    void detachChild(GameObject* child);

    // A reference, so the world must outlive its objects.
    World& world_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool removalPending_ = false;
    bool keep_ = false;
    bool live_ = false;  // false while a scene or template is still being built
    // Built before parent_, children_ and components_, so its constructor must not read those.
    // Members go in reverse order, so the transform still exists while the components are
    // destroyed.
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    // Not owned: setParent() keeps these links in step with each child's parent_.
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// The cast also matches classes derived from T, so T may be a shared base. With several matches
// the one added first wins.
template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// A child's whole branch is searched before the next child, so a match deep under the first child
// comes before one directly on the second. Inactive objects are searched too.
template <class T>
T* GameObject::getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (auto* child : children_)
        if (auto* t = child->getComponentInChildren<T>()) return t;
    return nullptr;
}

// In the order they were added; empty when none match.
template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

// The cast needs no check, as the component was just made as a T. The object takes ownership, and
// on a live object the world is told before this returns.
template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

// A component has no shared owner of its own, so the Ref watches the object that holds it. A null
// target leaves owner_ empty, which get() treats as expired.
template <class T>
Ref<T>::Ref(T* target) : target_(target) {
    if (!target) return;
    if constexpr (std::is_same_v<T, GameObject>)
        owner_ = target->weak_from_this();
    else
        owner_ = target->gameObject().weak_from_this();
}

// An object waiting for removal is still returned; null comes only once its last shared owner has
// let go. The pointer does not keep the object alive, so ask again rather than store it.
template <class T>
T* Ref<T>::get() const {
    return owner_.expired() ? nullptr : target_;
}

using ObjRef = Ref<GameObject>;

}  // namespace tint
