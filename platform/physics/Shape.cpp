#include "platform/physics/Shape.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsSystem.h"

namespace tint {

void noteShapeChanged(Shape& shape) {
    shape.shapeChanged();
}

void Shape::shapeChanged() {
    if (fixture_) fixture_->object->reportChange();
}

void Shape::onSwitchOn() {
    if (fixture_) return;
    if (auto* physics = PhysicsSystem::of(world())) physics->add(*this);
}

// Switching off and removal are picked up by the next physics step (or the removal itself), which
// drops the fixture and ends its trigger pairs; Box2D must not be touched from inside a hook.
void Shape::onSwitchOff() {}

void Shape::onRemove() {}

}  // namespace tint
