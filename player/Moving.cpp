#include "player/Moving.h"

#include "objects/Force.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/DampedSmoothing.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsSystem.h"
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
    if (stick && stick->fromKeys() && canMove == 1) assistCorner();
    body->setVelocity(
        tint::dampTowards(body->velocity(), moveTo, refVel, smoothVal, world().time().frameSeconds()));
}

namespace {
// The solid circle of the character, a hair smaller so a wall it already touches does not count.
constexpr float kProbeRadius = 0.29f;
// How far ahead a pressed direction is tried, and how far to the side an opening is looked for.
constexpr float kLookAhead = 0.1f;
constexpr float kReach = 0.6f;
constexpr float kReachStep = 0.05f;
}  // namespace

// Keys and d-pad only: when the pressed way is blocked but a corridor opens a little to one side,
// slide towards it, so lining up with a one-cell corridor needs no short taps.
void Moving::assistCorner() {
    tint::Vec2 pressed{horozontal, vertical};
    if ((pressed.x != 0) == (pressed.y != 0)) return;  // nothing, or a diagonal: steer as it is
    tint::Vec2 ahead = pressed.x != 0 ? tint::Vec2{pressed.x > 0 ? 1.f : -1.f, 0}
                                      : tint::Vec2{0, pressed.y > 0 ? 1.f : -1.f};
    auto* physics = tint::PhysicsSystem::of(world());
    if (!physics) return;
    tint::Vec3 p3 = transform().position();
    tint::Vec2 here{p3.x, p3.y};
    auto free = [&](tint::Vec2 at) { return !physics->solidOverlaps(at, kProbeRadius, &object()); };
    if (free(here + ahead * kLookAhead)) return;
    tint::Vec2 side{ahead.y, ahead.x};
    for (float s = kReachStep; s <= kReach + 1e-4f; s += kReachStep) {
        for (float sign : {1.f, -1.f}) {
            tint::Vec2 beside = here + side * (s * sign);
            if (free(beside) && free(beside + ahead * kLookAhead)) {
                moveTo = side * (sign * speed);
                return;
            }
        }
    }
}

// The push moves the body; steering only forgets what it was doing.
void Moving::yieldToPush() {
    smoothVal = 0;
    speed = 0;
    horozontal = 0;
    vertical = 0;
}
