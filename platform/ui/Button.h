#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Pressable.h"
#include "platform/core/SceneObject.h"

namespace tint {

// A pressable area (its UiRect) that calls a public operation of a component by name, with an
// optional integer argument: `target` object, `component` class name, `operation` name.
class Button : public Component, public Pressable {
  public:
    ObjRef target;
    std::string component;
    std::string operation;
    int argument = 0;
    bool pressable = true;
    bool primary = false;  // the main choice of its panel: takes the keyboard focus as it appears
    bool round = false;    // drawn round: the focus shows as a ring, not a frame

    void onSwitchOn() override;

    // Calls the operation, when the button is pressable, active and its canvas takes touches.
    void press() override;

    // The UI system's side: held down under the pointer (drawn highlighted).
    bool held() const { return held_; }
    void setHeld(bool on) { held_ = on; }

    // The colour a picture on `o` is drawn in: held buttons darken, buttons that cannot be pressed fade.
    static Color drawnColor(const SceneObject& o, Color c);

  private:
    bool held_ = false;
};

}  // namespace tint
