/*
 * Translates SDL events into the game's Input and into an Action for the caller, such as quitting
 * or toggling fullscreen. handle sorts the events: one-off presses go to Input at once, while held
 * directions from keys, pad and stick are kept here and combined by axes when asked. Mouse and
 * fingers share Input's pointers, with mouseDown_ and fingerDown_ deciding who owns pointer 0. The
 * held state is one set for all controllers, so a pad that is unplugged releases everything.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

namespace tint {

namespace {
// Sticks rest a little off centre; below this they read as centred.
constexpr float kStickDeadZone = 0.15f;

// Sint16 reaches -32768, which would give slightly less than -1 without the clamp. A raw 4915 is
// just under the dead zone and reads as 0; 4916 passes unchanged as about 0.15, since the range is
// not stretched.
float stickValue(Sint16 raw) {
    float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
    return std::abs(v) < kStickDeadZone ? 0.f : v;
}
}  // namespace

SdlInput::~SdlInput() {
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
}

// Drops held directions only; pointers and open controllers stay as they are. A key still held
// down counts again with its next repeat event, because key sets the state before it looks at the
// repeat flag.
void SdlInput::releaseAll() {
    std::fill(std::begin(keys_), std::end(keys_), false);
    std::fill(std::begin(pad_), std::end(pad_), false);
    stick_ = {};
}

Vec2 SdlInput::axes() const {
    auto axis = [&](Dir minus, Dir plus, float stick) {
        // Key and pad in the same direction count once, and opposite ones cancel. The stick is
        // added on top: the right key with the stick at 0.5 gives 1.5, clamped to 1, and the left
        // key with the stick at 0.4 gives -0.6.
        float v = (keys_[plus] || pad_[plus] ? 1.f : 0.f) - (keys_[minus] || pad_[minus] ? 1.f : 0.f) + stick;
        return std::clamp(v, -1.f, 1.f);
    };
    return {axis(Left, Right, stick_.x), axis(Down, Up, stick_.y)};
}

bool SdlInput::axesFromKeys() const {
    // The pad's directions count as keys here. A stick outside its dead zone makes this false even
    // while a key is held, and so do opposite keys that cancel out.
    return stick_ == Vec2{} && axes() != Vec2{};
}

// down is the held state and pressed marks the moment of the press. pointerUp leaves pressed
// alone, so a tap that starts and ends between two reads of the input still shows both pressed and
// released.
void SdlInput::pointerDown(int slot, Vec2 at, Input& input) {
    auto& p = input.pointer(slot);
    p.pixel = at;
    p.down = true;
    p.pressed = true;
}

void SdlInput::pointerUp(int slot, Vec2 at, Input& input) {
    auto& p = input.pointer(slot);
    p.pixel = at;
    // A release whose press never arrived here moves the pointer but does not count as a release.
    if (!p.down) return;
    p.down = false;
    p.released = true;
}

// An id stays in fingers_ after its finger lifts, so it counts only together with its fingerDown_
// flag. A finger that found no free pointer gives -1, and its later events are ignored.
int SdlInput::fingerSlot(SDL_FingerID finger) const {
    for (int s = 0; s < Input::kPointers; ++s)
        if (fingerDown_[static_cast<std::size_t>(s)] && fingers_[static_cast<std::size_t>(s)] == finger) return s;
    return -1;
}

namespace {
// Indexed by Left, Right, Up and Down, so the order must match those values.
constexpr Key kMoves[] = {Key::MoveLeft, Key::MoveRight, Key::MoveUp, Key::MoveDown};
// A stick pushed past this counts as one menu move; it must come back before it counts again.
constexpr float kStickMove = 0.6f;
}  // namespace

void SdlInput::stickMoves(Vec2 before, Input& input) {
    auto crossed = [](float was, float now, float sign) {
        return was * sign < kStickMove && now * sign >= kStickMove;
    };
    if (crossed(before.x, stick_.x, -1)) input.pressKey(Key::MoveLeft);
    if (crossed(before.x, stick_.x, 1)) input.pressKey(Key::MoveRight);
    if (crossed(before.y, stick_.y, 1)) input.pressKey(Key::MoveUp);
    if (crossed(before.y, stick_.y, -1)) input.pressKey(Key::MoveDown);
}

// Works in three stages: direction keys send a menu move on each down event, repeats included;
// then their held state is updated on both down and up; the remaining keys act only on the first
// press.
SdlInput::Action SdlInput::key(const SDL_KeyboardEvent& e, bool down, Input& input) {
    if (down) {
        // Menu moves repeat while the key is held, like a text cursor.
        int dir = -1;
        switch (e.keysym.sym) {
            case SDLK_LEFT:
            case SDLK_a:
                dir = Left;
                break;
            case SDLK_RIGHT:
            case SDLK_d:
                dir = Right;
                break;
            case SDLK_UP:
            case SDLK_w:
                dir = Up;
                break;
            case SDLK_DOWN:
            case SDLK_s:
                dir = Down;
                break;
            default:
                break;
        }
        if (dir >= 0) input.pressKey(kMoves[dir]);
    }
    switch (e.keysym.sym) {
        case SDLK_LEFT:
        case SDLK_a:
            keys_[Left] = down;
            return Action::None;
        case SDLK_RIGHT:
        case SDLK_d:
            keys_[Right] = down;
            return Action::None;
        case SDLK_UP:
        case SDLK_w:
            keys_[Up] = down;
            return Action::None;
        case SDLK_DOWN:
        case SDLK_s:
            keys_[Down] = down;
            return Action::None;
        default:
            break;
    }
    // Without the repeat test, holding F11 would toggle fullscreen over and over.
    if (!down || e.repeat) return Action::None;
    switch (e.keysym.sym) {
        case SDLK_ESCAPE:
            input.pressKey(Key::Escape);
            return Action::None;
        case SDLK_AC_BACK:
            input.pressKey(Key::Back);
            return Action::None;
        case SDLK_F3:
            input.pressKey(Key::DebugPaths);
            return Action::None;
        case SDLK_F11:
            input.pressKey(Key::Fullscreen);
            // The press is recorded in Input and also returned, so the caller can act on the
            // window itself.
            return Action::ToggleFullscreen;
        case SDLK_F12:
            input.pressKey(Key::Screenshot);
            return Action::Screenshot;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Alt+Enter must be caught before the plain Enter below, or it would confirm a menu
            // choice as well.
            if (e.keysym.mod & KMOD_ALT) {
                input.pressKey(Key::Fullscreen);
                return Action::ToggleFullscreen;
            }
            input.pressKey(Key::Confirm);
            return Action::None;
        case SDLK_SPACE:
            input.pressKey(Key::Confirm);
            return Action::None;
        default:
            return Action::None;
    }
}

void SdlInput::controllerButton(const SDL_ControllerButtonEvent& e, bool down, Input& input) {
    switch (e.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            // The move is sent only when the direction was not already held, and pad_ must be
            // updated after this test.
            if (down && !pad_[Left]) input.pressKey(kMoves[Left]);
            pad_[Left] = down;
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            if (down && !pad_[Right]) input.pressKey(kMoves[Right]);
            pad_[Right] = down;
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            if (down && !pad_[Up]) input.pressKey(kMoves[Up]);
            pad_[Up] = down;
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            if (down && !pad_[Down]) input.pressKey(kMoves[Down]);
            pad_[Down] = down;
            return;
        default:
            break;
    }
    if (!down) return;
    if (e.button == SDL_CONTROLLER_BUTTON_A) input.pressKey(Key::Confirm);
    if (e.button == SDL_CONTROLLER_BUTTON_B || e.button == SDL_CONTROLLER_BUTTON_BACK)
        input.pressKey(Key::Back);
    if (e.button == SDL_CONTROLLER_BUTTON_START) input.pressKey(Key::Pause);
}

SdlInput::Action SdlInput::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Action::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
            return Action::Background;
        case SDL_APP_DIDENTERFOREGROUND:
            return Action::Foreground;
        // Losing focus and being minimised both report Background, so the caller may get it twice
        // in a row for one switch away.
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return Action::Background;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return Action::Foreground;
                default:
                    return Action::None;
            }
        case SDL_KEYDOWN:
            return key(e.key, true, input);
        case SDL_KEYUP:
            return key(e.key, false, input);
        case SDL_MOUSEBUTTONDOWN:
            // SDL also turns touches into mouse events; skipping those keeps a finger from
            // pressing twice. While a finger owns pointer 0 the real mouse is ignored as well, its
            // release included. Mouse positions come in window units: x = 100 at a pixel scale of
            // 2 is pixel 200.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !fingerDown_[0]) {
                mouseDown_ = true;
                pointerDown(0, {e.button.x * pixelScale_.x, e.button.y * pixelScale_.y}, input);
            }
            return Action::None;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !fingerDown_[0]) {
                mouseDown_ = false;
                pointerUp(0, {e.button.x * pixelScale_.x, e.button.y * pixelScale_.y}, input);
            }
            return Action::None;
        case SDL_MOUSEMOTION:
            // Motion counts without a button held, so pointer 0 also follows a hovering mouse.
            if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_[0])
                input.pointer().pixel = {e.motion.x * pixelScale_.x, e.motion.y * pixelScale_.y};
            return Action::None;
        // Finger positions are fractions of the window: x = 0.25 on a drawable 1920 wide is pixel
        // 480. When no pointer is free the finger is dropped.
        case SDL_FINGERDOWN:
            // Each finger takes a free pointer; the mouse keeps pointer 0 while it holds it.
            for (int s = mouseDown_ ? 1 : 0; s < Input::kPointers; ++s)
                if (!fingerDown_[static_cast<std::size_t>(s)]) {
                    fingerDown_[static_cast<std::size_t>(s)] = true;
                    fingers_[static_cast<std::size_t>(s)] = e.tfinger.fingerId;
                    pointerDown(s, {e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y}, input);
                    break;
                }
            return Action::None;
        case SDL_FINGERMOTION:
            if (int s = fingerSlot(e.tfinger.fingerId); s >= 0)
                input.pointer(s).pixel = {e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y};
            return Action::None;
        case SDL_FINGERUP:
            if (int s = fingerSlot(e.tfinger.fingerId); s >= 0) {
                fingerDown_[static_cast<std::size_t>(s)] = false;
                pointerUp(s, {e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y}, input);
            }
            return Action::None;
        case SDL_CONTROLLERDEVICEADDED:
            // An added event carries a device index but a removed event carries an instance id, so
            // the map is keyed by instance id for the later lookup. A device that cannot be opened
            // as a controller is skipped.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            return Action::None;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                // An unplugged pad sends no releases, so a direction held on it would otherwise
                // stay on.
                releaseAll();
            }
            return Action::None;
        case SDL_CONTROLLERAXISMOTION: {
            // One event changes a single axis and the other keeps its value; the old position is
            // needed to tell whether this event crossed the menu threshold.
            Vec2 before = stick_;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = stickValue(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stick_.y = -stickValue(e.caxis.value);  // SDL's y points down
            stickMoves(before, input);
            return Action::None;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            controllerButton(e.cbutton, true, input);
            return Action::None;
        case SDL_CONTROLLERBUTTONUP:
            controllerButton(e.cbutton, false, input);
            return Action::None;
        default:
            return Action::None;
    }
}

}  // namespace tint
