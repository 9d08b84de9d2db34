/*
 * Sets the velocity of the object's physics body once, on the first frame, with no vertical part;
 * an object without a body is left alone.
 */
#include "settings/otskokMenu.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsBody.h"

TINT_COMPONENT(otskokMenu) {}

void otskokMenu::onFirstFrame() {
    const int speed = world().random().range(-5, 5);
    if (auto* body = find<tint::PhysicsBody>()) body->setVelocity({static_cast<float>(speed), 0});
}
