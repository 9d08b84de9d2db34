#include "platform/physics/Collider2D.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace tint {

void Collider2D::setTrigger(bool on) {
    if (isTrigger == on) return;
    isTrigger = on;
    shapeChanged();
}

void Collider2D::onEnable() {
    if (fixture_) return;
    if (auto* physics = PhysicsSystem::of(world())) physics->add(*this);
}

// Switching off and removal are picked up by the next physics step (or the removal itself), which
// drops the fixture and ends its trigger pairs; Box2D must not be touched from inside a hook.
void Collider2D::onDisable() {}

void Collider2D::onRemove() {}

}  // namespace tint
