#pragma once

#include <array>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace tint {

// The page's touches, mouse, keys and gamepads into the world's Input, as the desktop's SDL input
// does: the mouse and the first finger are pointer 0, further fingers take the other pointers (a
// thumb on the joystick and another on a button both count), arrows/WASD, the left stick and the
// d-pad are the axes. What the page must do itself comes back as requests.
class WebInput {
  public:
    // Listens on the canvas (CSS selector) and the window; events go into `input` as they come.
    void attach(const char* canvas, Input& input);
    // Device pixels per CSS pixel of the canvas.
    void setPixelRatio(float ratio) { ratio_ = ratio; }
    // Reads the gamepads and hands the axes to `input`; once a frame, before the game's frame.
    void frame(Input& input);
    // Lets go of keys, buttons and fingers held when the page was hidden.
    void releaseAll(Input& input);

    bool takeFullscreenToggle() { return std::exchange(fullscreenToggle_, false); }
    bool takeScreenshot() { return std::exchange(screenshot_, false); }

    // The event handlers' side (public for the browser's callbacks and the tests).
    enum class Touch { Start = 0, Move = 1, End = 2 };
    void touch(Touch what, long finger, Vec2 cssPixel);
    bool mouse(int type, const EmscriptenMouseEvent& e);
    bool key(bool down, const EmscriptenKeyboardEvent& e);

  private:
    enum Dir { Left, Right, Up, Down, DirCount };
    void press(int slot, Vec2 at);
    void release(int slot, Vec2 at);
    int slotOf(long finger) const;
    void gamepad(Input& input);
    Vec2 axes() const;

    Input* input_ = nullptr;
    float ratio_ = 1;
    std::array<long, Input::kPointers> fingers_{};
    std::array<bool, Input::kPointers> fingerDown_{};
    bool mouseDown_ = false;
    bool keys_[DirCount] = {};
    bool pad_[DirCount] = {};
    Vec2 stick_{};
    std::array<bool, 17> padButtons_{};
    bool fullscreenToggle_ = false;
    bool screenshot_ = false;
};

}  // namespace tint
