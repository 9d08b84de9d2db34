/*
 * Keeps a scene object's place in the tree, its activity and its components consistent. Each
 * object caches whether it and all its parents are active, and a change of flag or parent pushes
 * that value down the children. Changes are reported to watchers through marks left on their
 * ancestors, while the world hears of activity switches and added components only once the object
 * is live.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace tint {

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

void SceneObject::setName(std::string name) {
    name_ = std::move(name);
    world_.objectRenamed();
}

void SceneObject::setTag(std::string tag) {
    tag_ = std::move(tag);
    world_.objectRenamed();
}

SceneObject::~SceneObject() = default;

void SceneObject::refreshActiveInTree() {
    bool inTree = active_ && (!parent_ || parent_->activeInTree_);
    // An unchanged result ends the walk, since the children depend on this object only through it.
    if (inTree == activeInTree_) return;
    activeInTree_ = inTree;
    reportChange();
    for (auto* child : children_) child->refreshActiveInTree();
}

void SceneObject::setActiveFlag(bool active) {
    active_ = active;
    refreshActiveInTree();
}

// Under an inactive parent only the flag changes: activity is false before and after, so the world
// is told nothing.
void SceneObject::setActive(bool active) {
    if (active == active_) return;
    bool wasActive = activeInTree();
    setActiveFlag(active);
    if (!live_) return;
    bool nowActive = activeInTree();
    if (!wasActive && nowActive) world_.activated(*this);
    if (wasActive && !nowActive) world_.deactivated(*this);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPosition) {
    // Read before the parent changes, to be put back under the new one.
    Vec3 position = transform_.position();
    Vec3 euler = transform_.angles();
    if (parent_) parent_->detachChild(this);
    parent_ = parent;
    if (parent_) parent_->attachChild(this);
    if (watchedBelow_) markWatchedUpwards();
    refreshActiveInTree();
    if (keepWorldPosition) {
        transform_.setPosition(position);
        transform_.setAngles(euler);
    }
    reportTreeChange();  // a new parent chain, even where the world place stayed
}

void SceneObject::setWatcher(ChangeWatcher* watcher) {
    watcher_ = watcher;
    if (watcher_) markWatchedUpwards();
}

void SceneObject::markWatchedUpwards() {
    watchedBelow_ = true;
    // Stops at the first marked ancestor, as those above it are marked already; setParent marks
    // again after a move to keep this true.
    for (SceneObject* p = parent_; p && !p->watchedBelow_; p = p->parent_) p->watchedBelow_ = true;
}

void SceneObject::reportChange() {
    if (watcher_) watcher_->objectChanged(*this);
}

void SceneObject::reportTreeChange() {
    if (!watchedBelow_) return;
    reportChange();
    for (auto* child : children_) child->reportTreeChange();
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (auto* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void SceneObject::attachChild(SceneObject* child) {
    children_.push_back(child);
}

void SceneObject::detachChild(SceneObject* child) {
    std::erase(children_, child);
}

Component& SceneObject::add(std::unique_ptr<Component> component) {
    // The reference outlives the move below, which passes on ownership without moving the
    // component.
    Component& c = *component;
    c.object_ = this;
    if (!c.meta_) c.meta_ = ComponentRegistry::instance().find(std::type_index(typeid(c)));
    // A class's registry entry answers for its exact type only.
    if (c.meta_ && c.meta_->type == std::type_index(typeid(c))) c.casts_ = &c.meta_->casts;
    components_.push_back(std::move(component));
    // A class without a registry entry is counted as having the hook.
    if (!c.meta_ || c.meta_->stayHook) stayHooks_.push_back(&c);
    if (live_) world_.componentAdded(c);
    return c;
}

}  // namespace tint
