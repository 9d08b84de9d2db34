#include "player/Moving.h"

#include "objects/Force.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/DampedSmoothing.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/Joystick.h"

TINT_COMPONENT(Moving) {
    b.field("joystic", &Moving::joystic)
        .field("speed", &Moving::speed)
        .field("canMove", &Moving::canMove)
        .field("smoothVal", &Moving::smoothVal);
}

void Moving::onFirstFrame() {
    rb = find<tint::PhysicsBody>();
    canMove = 1;
}

void Moving::onFrame() {
    if (Force::move == 0)
        steer();
    else if (Force::move == 1 || Force::move == -1 || Force::move == 2 || Force::move == -2)
        yieldToPush();
}

void Moving::steer() {
    speed = 4.3f;
    smoothVal = 0.08f;
    tint::Joystick* stick = joystic.get();
    horozontal = stick ? stick->Horizontal() : 0.0f;
    vertical = stick ? stick->Vertical() : 0.0f;
    float factor = static_cast<float>(canMove);
    moveTo = {speed * horozontal * factor, vertical * speed * factor};
    tint::PhysicsBody* body = rb.get();
    if (!body) return;
    body->setVelocity(
        tint::dampTowards(body->velocity(), moveTo, refVel, smoothVal, world().time().frameSeconds()));
}

// The push moves the body; steering only forgets what it was doing.
void Moving::yieldToPush() {
    smoothVal = 0;
    speed = 0;
    horozontal = 0;
    vertical = 0;
}
