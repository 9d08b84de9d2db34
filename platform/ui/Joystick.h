#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

// The on-screen joystick: dragged with the mouse or a finger inside its UiRect, or fed by the
// keyboard (arrows, WASD) and a gamepad. Its drawn size follows its object's scale.
class Joystick : public Component {
public:
    float deadZone = 0.05f;

    float Horizontal() const { return deflection_.x; }
    float Vertical() const { return deflection_.y; }
    Vec2 deflection() const { return deflection_; }

    // The UI system's side.
    void setDeflection(Vec2 d) { deflection_ = d; }

private:
    Vec2 deflection_{};
};

}  // namespace tint
