#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

// The on-screen joystick: dragged with the mouse or a finger inside its UiRect, or fed by the
// keyboard (arrows, WASD) and a gamepad. Its drawn size follows its object's scale.
class Joystick : public Component {
  public:
    float deadZone = 0.05f;
    SpriteRef base{"joystick_base"};
    SpriteRef knob{"joystick_knob"};
    float knobSize = 0.45f;  // of the joystick's width

    float Horizontal() const { return deflection_.x; }
    float Vertical() const { return deflection_.y; }
    Vec2 deflection() const { return deflection_; }

    // The UI system's side.
    void setDeflection(Vec2 d) { deflection_ = d; }
    // Dead zone and the unit circle applied to a raw stick or drag value.
    Vec2 shape(Vec2 raw) const;
    // Whether the deflection came from keys or a d-pad; steering may help those round corners.
    bool fromKeys() const { return fromKeys_; }
    void setFromKeys(bool on) { fromKeys_ = on; }
    bool dragging() const { return dragging_; }
    void setDragging(bool on) { dragging_ = on; }
    void onSwitchOn() override;
    void onSwitchOff() override;

  private:
    Vec2 deflection_{};
    bool dragging_ = false;
    bool fromKeys_ = false;
};

}  // namespace tint
