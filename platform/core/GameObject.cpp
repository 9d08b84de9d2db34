/*
 * Keeps an object's place in the tree, its active state and its components, and tells the world
 * when a change matters to a live object. While live_ is false only the data changes and no notice
 * goes out.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace tint {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive. The parent chain must have no
    // cycle, or this walk might not end.
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == active_) return;
    // Taken before the flag changes, to compare with the state after it. Under an inactive parent
    // both are false, so the world hears nothing.
    bool wasActive = activeInHierarchy();
    active_ = active;
    if (!live_) return;
    bool nowActive = activeInHierarchy();
    if (!wasActive && nowActive) world_.activated(*this);
    if (wasActive && !nowActive) world_.deactivated(*this);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    // Read before the parent link changes, so that the same values can be set again under the new
    // parent.
    Vec3 position = transform_.position();
    Vec3 euler = transform_.eulerAngles();
    if (parent_) parent_->detachChild(this);
    parent_ = parent;
    if (parent_) parent_->attachChild(this);
    if (keepWorldPosition) {
        transform_.setPosition(position);
        transform_.setEulerAngles(euler);
    }
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (auto* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void GameObject::attachChild(GameObject* child) {
    children_.push_back(child);
}

void GameObject::detachChild(GameObject* child) {
    std::erase(children_, child);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    // typeid on the reference gives the derived class, not Component, so the record found is that
    // of the real class.
    if (!c.meta_) c.meta_ = ComponentRegistry::instance().find(std::type_index(typeid(c)));
    components_.push_back(std::move(component));
    // Comes last, so the component already has its object and is in the list when the world learns
    // of it.
    if (live_) world_.componentAdded(c);
    return c;
}

}  // namespace tint
