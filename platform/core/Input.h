#pragma once

#include <array>

#include "platform/core/Math.h"

namespace tint {

// Move* are the menu moves: arrows, WASD, d-pad and stick, once per press (and key repeat).
enum class Key {
    Escape,
    Back,
    Fullscreen,
    Screenshot,
    DebugPaths,
    Confirm,
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Pause,  // a gamepad's Start: pauses a level, and is no way back in menus
    Count
};

// What the window (or the headless script) fed in this frame. The on-screen joystick and the UI
// read it; game code reads the joystick, never this.
class Input {
  public:
    struct Pointer {
        Vec2 pixel;  // window pixels, y down
        bool down = false;
        bool pressed = false;   // went down this frame
        bool released = false;  // went up this frame
    };

    // Deflection from keyboard or gamepad (or the script), each axis in -1..1.
    Vec2 axes() const { return axes_; }
    void setAxes(Vec2 a) { axes_ = a; }
    bool axesOverride() const { return axesOverride_; }
    // A scripted deflection wins over dragging, as a test demands.
    void setAxesOverride(bool on) { axesOverride_ = on; }
    // The deflection comes from keys or a d-pad (all or nothing per axis), not from a stick.
    bool axesFromKeys() const { return axesFromKeys_; }
    void setAxesFromKeys(bool on) { axesFromKeys_ = on; }

    // Slot 0 is the mouse, the first finger and the script's pointer; further fingers on a touch
    // screen take the other slots, so a thumb on the joystick and another on a button both count.
    static constexpr int kPointers = 5;
    Pointer& pointer(int slot = 0) { return pointers_[static_cast<std::size_t>(slot)]; }
    const Pointer& pointer(int slot = 0) const { return pointers_[static_cast<std::size_t>(slot)]; }

    bool keyPressed(Key k) const { return keys_[static_cast<int>(k)]; }
    void pressKey(Key k) { keys_[static_cast<int>(k)] = true; }

    // Clears the one-frame edges once the frame has used them.
    void endFrame();

  private:
    Vec2 axes_{};
    bool axesOverride_ = false;
    bool axesFromKeys_ = false;
    std::array<Pointer, kPointers> pointers_{};
    std::array<bool, static_cast<int>(Key::Count)> keys_{};
};

}  // namespace tint
