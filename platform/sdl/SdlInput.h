#pragma once

#include <SDL.h>

#include <array>
#include <map>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace tint {

// Turns SDL events into the world's Input: the mouse and the first finger as pointer 0, further
// fingers as the other pointers (a thumb on the joystick and another on a button), arrows/WASD,
// the gamepad's left stick and d-pad as axes, and the few keys the game knows. What the window
// must do itself (quit, fullscreen, screenshot, going to the background) comes back as an action.
class SdlInput {
  public:
    enum class Action { None, Quit, Background, Foreground, ToggleFullscreen, Screenshot };

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    Action handle(const SDL_Event& event, Input& input);
    // The keyboard and gamepad deflection, each axis in -1..1 (y up).
    Vec2 axes() const;
    // The deflection comes from keys or the d-pad only (the stick at rest).
    bool axesFromKeys() const;

    // Drawable pixels, and drawable pixels per window point (HiDPI); the pointer is in drawable pixels.
    void setScreen(Vec2 drawable, Vec2 pixelScale) {
        drawable_ = drawable;
        pixelScale_ = pixelScale;
    }
    // Lets go of keys held when the window lost focus, so the character does not run on.
    void releaseAll();

  private:
    Action key(const SDL_KeyboardEvent& e, bool down, Input& input);
    void controllerButton(const SDL_ControllerButtonEvent& e, bool down, Input& input);
    void stickMoves(Vec2 before, Input& input);
    void pointerDown(int slot, Vec2 at, Input& input);
    void pointerUp(int slot, Vec2 at, Input& input);
    int fingerSlot(SDL_FingerID finger) const;

    enum Dir { Left, Right, Up, Down, DirCount };
    bool keys_[DirCount] = {};
    bool pad_[DirCount] = {};
    Vec2 stick_{};
    Vec2 drawable_{1920, 1080};
    Vec2 pixelScale_{1, 1};
    std::array<bool, Input::kPointers> fingerDown_{};
    std::array<SDL_FingerID, Input::kPointers> fingers_{};
    bool mouseDown_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace tint
