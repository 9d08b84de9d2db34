/*
 * Passes a component's requests on to its object and, through that, to the world and its
 * scheduler. object_ is set only when the component joins an object, so a component's constructor
 * cannot use them.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace tint {

Transform& Component::transform() const {
    return object_->transform();
}

World& Component::world() const {
    return object_->world();
}

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    // Set before the world is told, so code that runs from there sees the new state.
    enabled_ = on;
    object_->reportChange();
    world().componentEnabledChanged(*this);
}

const std::string& Component::className() const {
    static const std::string unnamed = "Component";
    return meta_ ? meta_->name : unnamed;
}

void Component::startRoutine(Routine routine) {
    world().scheduler().adopt(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    world().scheduler().stopAll(*this);
}

}  // namespace tint
