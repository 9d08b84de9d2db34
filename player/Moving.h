#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tint {
class Joystick;
class PhysicsBody;
}  // namespace tint

// Steers the character: the joystick's deflection becomes a target velocity that the body eases
// towards. Door pushes (Force.move) take over while they run; the sequences freeze it via canMove.
class Moving : public tint::Component {
  public:
    tint::Ref<tint::Joystick> joystic;
    float speed = 4.3f;
    float horozontal = 0;
    float vertical = 0;
    tint::Ref<tint::PhysicsBody> rb;
    int canMove = 1;
    float smoothVal = 0.09f;
    tint::Vec2 refVel{};
    tint::Vec2 moveTo{};

    void onFirstFrame() override;
    void onFrame() override;

  private:
    void steer();
    void assistCorner();
    void yieldToPush();
};
