/*
 * Turns browser events and polled gamepads into pointers, key presses and axes on the game's
 * Input. Mouse, touch and key handlers write to it as events arrive, while held directions, the
 * stick and the d-pad are kept as state that frame() merges into axes once a frame. attach() has
 * to come first, because the handlers drop their events until it has set input_. The mouse and the
 * fingers share pointer 0, and fingerDown_ and mouseDown_ settle which of them holds it.
 */
#include "platform/web/WebInput.h"

#include <emscripten/html5.h>

#include "platform/web/WebBridge.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace tint {

namespace {
constexpr float kStickDeadZone = 0.15f;
constexpr float kStickMove = 0.6f;
// Indexed by WebInput::Dir and by what direction() returns, so the order must stay left, right,
// up, down.
constexpr Key kMoves[] = {Key::MoveLeft, Key::MoveRight, Key::MoveUp, Key::MoveDown};

// The standard gamepad layout's buttons.
enum PadButton { PadA = 0, PadB = 1, PadBack = 8, PadStart = 9, PadUp = 12, PadDown = 13, PadLeft = 14, PadRight = 15 };

float stickValue(double raw) {
    float v = std::clamp(static_cast<float>(raw), -1.f, 1.f);
    return std::abs(v) < kStickDeadZone ? 0.f : v;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    return static_cast<WebInput*>(self)->mouse(type, *e);
}
EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* e, void* self) {
    return static_cast<WebInput*>(self)->key(true, *e);
}
EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* e, void* self) {
    return static_cast<WebInput*>(self)->key(false, *e);
}

// Matches physical key codes, so WASD keeps its place on other keyboard layouts; -1 means the key
// is no direction.
int direction(const char* code) {
    struct Name {
        const char* code;
        int dir;
    };
    static const Name names[] = {{"ArrowLeft", 0}, {"KeyA", 0}, {"ArrowRight", 1}, {"KeyD", 1},
                                 {"ArrowUp", 2},   {"KeyW", 2}, {"ArrowDown", 3},  {"KeyS", 3}};
    for (const Name& n : names)
        if (std::strcmp(code, n.code) == 0) return n.dir;
    return -1;
}
}  // namespace

void WebInput::attach(const char* canvas, Input& input) {
    input_ = &input;
    tint_web_listen_touches();
    // The browser keeps this as a raw pointer, so the object must stay at its address while the
    // listeners are registered.
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_FALSE, onMouse);
    // A button let go outside the canvas still ends the press.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onKeyDown);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onKeyUp);
}

void WebInput::press(int slot, Vec2 at) {
    Input::Pointer& p = input_->pointer(slot);
    p.pixel = at;
    p.down = true;
    p.pressed = true;
}

void WebInput::release(int slot, Vec2 at) {
    Input::Pointer& p = input_->pointer(slot);
    p.pixel = at;
    // A pointer that is already up only has its position updated, so one press does not report two
    // releases.
    if (!p.down) return;
    p.down = false;
    p.released = true;
}

// fingers_ keeps old ids after a finger lifts, so an id counts only while its fingerDown_ flag is
// set.
int WebInput::slotOf(long finger) const {
    for (int i = 0; i < Input::kPointers; ++i)
        if (fingerDown_[static_cast<std::size_t>(i)] && fingers_[static_cast<std::size_t>(i)] == finger) return i;
    return -1;
}

void WebInput::touch(Touch what, long finger, Vec2 cssPixel) {
    if (!input_) return;
    // With a ratio of 2, a touch at CSS (100, 50) lands on pixel (200, 100).
    Vec2 at = cssPixel * ratio_;
    int slot = slotOf(finger);
    // A second Start for a held finger changes nothing. When every slot is taken the finger is
    // dropped, and its later moves and end find no slot either.
    if (what == Touch::Start && slot < 0) {
        // The mouse shares pointer 0; a finger never takes it while the mouse holds it.
        for (int s = mouseDown_ ? 1 : 0; s < Input::kPointers; ++s)
            if (!fingerDown_[static_cast<std::size_t>(s)]) {
                fingerDown_[static_cast<std::size_t>(s)] = true;
                fingers_[static_cast<std::size_t>(s)] = finger;
                press(s, at);
                return;
            }
    } else if (what == Touch::Move && slot >= 0) {
        input_->pointer(slot).pixel = at;
    } else if (what == Touch::End && slot >= 0) {
        fingerDown_[static_cast<std::size_t>(slot)] = false;
        release(slot, at);
    }
}

bool WebInput::mouse(int type, const EmscriptenMouseEvent& e) {
    // A finger in slot 0 holds pointer 0, so the mouse is ignored until it lifts.
    if (!input_ || fingerDown_[0]) return false;
    Vec2 at{static_cast<float>(e.targetX) * ratio_, static_cast<float>(e.targetY) * ratio_};
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input_->pointer().pixel = at;
        return false;
    }
    if (e.button != 0) return false;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        mouseDown_ = true;
        press(0, at);
        return true;
    }
    // Mouseup is heard on the whole window, so one whose press was not taken here is dropped.
    if (!mouseDown_) return false;
    mouseDown_ = false;
    release(0, at);
    return false;
}

bool WebInput::key(bool down, const EmscriptenKeyboardEvent& e) {
    if (!input_) return false;
    int dir = direction(e.code);
    // Directions come before the repeat check below. Each repeated keydown presses the menu key
    // again, while keys_ holds the state axes() reads until key-up.
    if (dir >= 0) {
        if (down) input_->pressKey(kMoves[dir]);  // menu moves repeat while held
        keys_[dir] = down;
        return true;
    }
    // The remaining keys act once per physical press.
    if (!down || e.repeat) return false;
    auto is = [&](const char* code) { return std::strcmp(e.code, code) == 0; };
    if (is("Escape")) {
        input_->pressKey(Key::Escape);
    } else if (is("Backspace") || is("BrowserBack")) {
        input_->pressKey(Key::Back);
    } else if (is("F3")) {
        input_->pressKey(Key::DebugPaths);
    } else if (is("F11") || ((is("Enter") || is("NumpadEnter")) && e.altKey)) {
        // Alt+Enter is tested before plain Enter, so it does not also confirm. The flag stays set
        // until takeFullscreenToggle() collects it.
        input_->pressKey(Key::Fullscreen);
        fullscreenToggle_ = true;
    } else if (is("F12")) {
        input_->pressKey(Key::Screenshot);
        screenshot_ = true;
    } else if (is("Enter") || is("NumpadEnter") || is("Space")) {
        input_->pressKey(Key::Confirm);
    } else {
        return false;  // the browser's own keys (reload, zoom, developer tools) keep working
    }
    return true;
}

Vec2 WebInput::axes() const {
    auto axis = [&](Dir minus, Dir plus, float stick) {
        // Opposite directions cancel and leave the stick: left and right held with the stick at
        // 0.3 give 0.3. Right held with the stick at 0.5 gives 1.5, clamped to 1.
        float v = (keys_[plus] || pad_[plus] ? 1.f : 0.f) - (keys_[minus] || pad_[minus] ? 1.f : 0.f) + stick;
        return std::clamp(v, -1.f, 1.f);
    };
    return {axis(Left, Right, stick_.x), axis(Down, Up, stick_.y)};
}

void WebInput::frame(Input& input) {
    gamepad(input);
    Vec2 a = axes();
    input.setAxes(a);
    // The d-pad counts as keys here too; only a stick outside its dead zone makes this false.
    input.setAxesFromKeys(stick_ == Vec2{} && a != Vec2{});
}

// The first connected gamepad with the standard layout steers.
void WebInput::gamepad(Input& input) {
    // The count and status calls read the last sample, so sampling has to come first.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    int count = emscripten_get_num_gamepads();
    EmscriptenGamepadEvent pad{};
    bool found = false;
    for (int i = 0; i < count && !found; ++i)
        found = emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected &&
                std::strcmp(pad.mapping, "standard") == 0;
    if (!found) {
        // A pad that vanishes while steering would leave its direction stuck, so everything held
        // is let go, keys and pointers included. The test keeps this from happening on each frame
        // without a pad, which would cut off held keys.
        if (stick_ != Vec2{} || std::any_of(std::begin(pad_), std::end(pad_), [](bool b) { return b; }))
            releaseAll(input);
        return;
    }
    Vec2 before = stick_;
    // The browser reports stick up as negative, so the second axis is negated to make up positive,
    // as axes() has it.
    stick_ = {pad.numAxes > 0 ? stickValue(pad.axis[0]) : 0.f, pad.numAxes > 1 ? -stickValue(pad.axis[1]) : 0.f};
    // Fires only on the frame that passes the threshold: with sign -1, going from -0.3 to -0.7
    // compares 0.3 and 0.7 with 0.6 and presses left once; staying at -0.7 presses nothing.
    auto crossed = [](float was, float now, float sign) { return was * sign < kStickMove && now * sign >= kStickMove; };
    if (crossed(before.x, stick_.x, -1)) input.pressKey(Key::MoveLeft);
    if (crossed(before.x, stick_.x, 1)) input.pressKey(Key::MoveRight);
    if (crossed(before.y, stick_.y, 1)) input.pressKey(Key::MoveUp);
    if (crossed(before.y, stick_.y, -1)) input.pressKey(Key::MoveDown);
    auto button = [&](int b) { return b < pad.numButtons && pad.digitalButton[b]; };
    auto pressedNow = [&](int b) { return button(b) && !padButtons_[static_cast<std::size_t>(b)]; };
    // Listed in Dir order, to match kMoves and pad_.
    const int dpad[DirCount] = {PadLeft, PadRight, PadUp, PadDown};
    for (int d = 0; d < DirCount; ++d) {
        if (pressedNow(dpad[d])) input.pressKey(kMoves[d]);
        pad_[d] = button(dpad[d]);
    }
    if (pressedNow(PadA)) input.pressKey(Key::Confirm);
    if (pressedNow(PadB) || pressedNow(PadBack)) input.pressKey(Key::Back);
    if (pressedNow(PadStart)) input.pressKey(Key::Pause);
    // Stored after all the checks above, because pressedNow() compares against the previous
    // frame's buttons.
    for (int b = 0; b < static_cast<int>(padButtons_.size()); ++b) padButtons_[static_cast<std::size_t>(b)] = button(b);
}

// padButtons_ is left as it was, so a pad button held throughout does not count as a new press
// afterwards.
void WebInput::releaseAll(Input& input) {
    std::fill(std::begin(keys_), std::end(keys_), false);
    std::fill(std::begin(pad_), std::end(pad_), false);
    stick_ = {};
    for (int s = 0; s < Input::kPointers; ++s) {
        Input::Pointer& p = input.pointer(s);
        if (p.down) {
            p.down = false;
            p.released = true;
        }
        fingerDown_[static_cast<std::size_t>(s)] = false;
    }
    mouseDown_ = false;
}

}  // namespace tint
