/*
 * Feeds hand-built SDL events through SdlInput and checks the steering and menu keys that come
 * out. In the joystick tests the events fill the game world's Input, SdlInput's axes are copied in
 * after them, and a headless frame runs before the Joystick is read. SdlInput keeps held keys and
 * axis values from one feed to the next, so the order of events within a test matters. The menu
 * test needs no game: it looks at the key presses that each batch of events leaves in a fresh
 * Input.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/SdlInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"

using namespace tint;

namespace {

// The fixture's joystick: 200x200 reference pixels centred 300 pixels in from the bottom-left.
constexpr Vec2 kCentre{300, 1080 - 300};

// Loads the canvas fixture and finds its joystick anew for each test. Tests send events with
// feed() and read the result with expectDeflection(), so what they see is the state after a whole
// frame.
class JoystickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.loadSceneFile(std::filesystem::path(TINT_FIXTURES) / "ui_canvas.json"));
        stick = game.world().findByName("Stick")->find<Joystick>();
        game.run(1);
    }
    // Feeds events the way the window loop does: SDL event -> Input, then one frame.
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) sdl.handle(e, game.world().input());
        // The axes are read after the whole batch is handled; read before it, this frame would
        // steer by the keys and sticks of the previous feed.
        game.world().input().setAxes(sdl.axes());
        game.run(1);
    }
    // SDL_Event is a union, so the position must go into the member that belongs to the type:
    // motion for moves, button for presses and releases. The casts drop any fraction of a pixel.
    static SDL_Event mouse(Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(at.x);
            e.motion.y = static_cast<Sint32>(at.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(at.x);
            e.button.y = static_cast<Sint32>(at.y);
        }
        return e;
    }
    static SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event axis(Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        return e;
    }
    // Wants x to the right and y up, the opposite of window pixels, where y grows downwards. The
    // tolerance absorbs rounding.
    void expectDeflection(Vec2 want) {
        EXPECT_NEAR(stick->Horizontal(), want.x, 1e-3f);
        EXPECT_NEAR(stick->Vertical(), want.y, 1e-3f);
    }
    HeadlessGame game{{}};
    SdlInput sdl;
    // Points at a component in the game's world, so it is not freed here and is valid only while
    // that world keeps the object.
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, ADragDeflectsByTheOffsetOverTheRadius) {
    // The radius is 100, half the joystick's width, and y changes sign: (30, -40) gives (0.3,
    // 0.4). An offset longer than the radius is divided by its own length instead: (-300, -400) is
    // 500 long and gives (-0.6, 0.8).
    struct Case {
        Vec2 offset;  // window pixels from the centre, y down
        Vec2 want;
    } cases[] = {
        {{50, 0}, {0.5f, 0}}, {{30, -40}, {0.3f, 0.4f}},     {{0, 100}, {0, -1}},
        {{300, 0}, {1, 0}},   {{-300, -400}, {-0.6f, 0.8f}},  // clamped to the unit circle
        {{2, 2}, {0, 0}},                                     // inside the dead zone
    };
    // One press serves all the cases. Each motion is measured from the centre and not from the
    // position before it, so the cases don't add up.
    feed({mouse(SDL_MOUSEBUTTONDOWN, kCentre)});
    for (auto& c : cases) {
        feed({mouse(SDL_MOUSEMOTION, kCentre + c.offset)});
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        expectDeflection(c.want);
    }
    // Move and release arrive in the same frame, and the release has the last word: the stick
    // springs back to the centre.
    feed({mouse(SDL_MOUSEMOTION, kCentre + Vec2{50, 0}), mouse(SDL_MOUSEBUTTONUP, kCentre + Vec2{50, 0})});
    expectDeflection({0, 0});
}

TEST_F(JoystickTest, ADragThatStartsOutsideTheJoystickDoesNotSteer) {
    // 150 pixels right of the centre is past the 100 pixel half-width. The motion that follows
    // does land inside, so this shows that the place of the press decides who owns a drag.
    feed({mouse(SDL_MOUSEBUTTONDOWN, kCentre + Vec2{150, 0})});
    feed({mouse(SDL_MOUSEMOTION, kCentre + Vec2{50, 0})});
    expectDeflection({0, 0});
}

TEST_F(JoystickTest, ItsSizeFollowsItsObjectScale) {
    // The scale makes the radius 130, so a 65 pixel drag gives 0.5; an unscaled radius would give
    // 0.65.
    stick->object().transform().setOwnScale({1.3f, 1.3f, 1});
    feed({mouse(SDL_MOUSEBUTTONDOWN, kCentre), mouse(SDL_MOUSEMOTION, kCentre + Vec2{65, 0})});
    expectDeflection({0.5f, 0});
}

TEST_F(JoystickTest, TouchDragsLikeTheMouse) {
    SDL_Event down{}, move{}, up{};
    down.type = SDL_FINGERDOWN;
    // SDL gives finger positions as shares of the window from 0 to 1, hence the division by the
    // screen size.
    down.tfinger.x = kCentre.x / 1920;
    down.tfinger.y = kCentre.y / 1080;
    // Copying the event keeps the finger id, so the motion and the release belong to the same
    // touch as the press.
    move = down;
    move.type = SDL_FINGERMOTION;
    move.tfinger.x = (kCentre.x + 50) / 1920;
    up = move;
    up.type = SDL_FINGERUP;
    // The size has to be known before the events come, since it turns the shares back into pixels:
    // 350 / 1920 becomes 350 again, 50 from the centre.
    sdl.setScreen({1920, 1080}, {1, 1});
    feed({down, move});
    expectDeflection({0.5f, 0});
    feed({up});
    expectDeflection({0, 0});
}

// A thumb steers while another finger holds a button, and lifting that finger leaves the thumb's drag.
TEST_F(JoystickTest, ASecondFingerPressesAButtonWhileTheFirstSteers) {
    // The id tells the touches apart: 7 is the thumb on the joystick, 9 the finger on the button.
    auto finger = [](Uint32 type, SDL_FingerID id, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / 1920;
        e.tfinger.y = at.y / 1080;
        return e;
    };
    const Vec2 plain{560, 540};  // the fixture's "Plain" button
    sdl.setScreen({1920, 1080}, {1, 1});
    feed({finger(SDL_FINGERDOWN, 7, kCentre), finger(SDL_FINGERMOTION, 7, kCentre + Vec2{50, 0})});
    feed({finger(SDL_FINGERDOWN, 9, plain)});
    EXPECT_TRUE(game.world().findByName("Plain")->find<Button>()->held());
    expectDeflection({0.5f, 0});
    feed({finger(SDL_FINGERUP, 9, plain)});
    expectDeflection({0.5f, 0});
    feed({finger(SDL_FINGERUP, 7, kCentre + Vec2{50, 0})});
    expectDeflection({0, 0});
}

TEST_F(JoystickTest, KeysSteerAndDiagonalsStayOnTheCircle) {
    feed({keyEvent(SDL_KEYDOWN, SDLK_LEFT)});
    expectDeflection({-1, 0});
    // Left is still down from the feed before, so the raw direction is (-1, 1), of length 1.41;
    // brought back to the circle, each part is about 0.707.
    feed({keyEvent(SDL_KEYDOWN, SDLK_w)});
    expectDeflection({-std::sqrt(0.5f), std::sqrt(0.5f)});
    feed({keyEvent(SDL_KEYUP, SDLK_LEFT), keyEvent(SDL_KEYUP, SDLK_w)});
    expectDeflection({0, 0});
}

TEST_F(JoystickTest, TheGamepadStickAndDpadSteer) {
    feed({axis(SDL_CONTROLLER_AXIS_LEFTX, 16384), axis(SDL_CONTROLLER_AXIS_LEFTY, 0)});
    expectDeflection({16384 / 32767.f, 0});
    // X is sent back to 0 because SdlInput remembers the last value of an axis; otherwise the half
    // push from above would still count.
    feed({axis(SDL_CONTROLLER_AXIS_LEFTX, 0), axis(SDL_CONTROLLER_AXIS_LEFTY, -32768)});
    expectDeflection({0, 1});                       // SDL's stick y points down
    feed({axis(SDL_CONTROLLER_AXIS_LEFTY, 2000)});  // a resting stick reads as centred
    expectDeflection({0, 0});
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    feed({pad});
    expectDeflection({1, 0});
}

TEST_F(JoystickTest, ADragWinsOverKeysAndTheScriptWinsOverBoth) {
    // The right arrow alone would give (1, 0), so a result of (0, -0.5) can come only from the
    // drag.
    feed({keyEvent(SDL_KEYDOWN, SDLK_RIGHT), mouse(SDL_MOUSEBUTTONDOWN, kCentre),
          mouse(SDL_MOUSEMOTION, kCentre + Vec2{0, 50})});
    expectDeflection({0, -0.5f});
    // Runs the frame directly, as feed() would overwrite these axes with SdlInput's own. The mouse
    // and the arrow are still down, and (0.2, 1) is slightly longer than 1, so the test also shows
    // that a scripted value is not cut to the circle.
    game.world().input().setAxes({0.2f, 1});
    game.world().input().setAxesOverride(true);
    game.run(1);
    expectDeflection({0.2f, 1});  // exactly as scripted
}

TEST_F(JoystickTest, AnInactiveJoystickLetsGo) {
    feed({keyEvent(SDL_KEYDOWN, SDLK_RIGHT)});
    // No frame runs after this and the key is still down, so the joystick must read zero as soon
    // as its object is inactive.
    stick->object().setActive(false);
    expectDeflection({0, 0});
}

}  // namespace

// Menu keys: arrows, WASD, d-pad and stick give one move per press (keys repeat), Enter, Space
// and pad A confirm, pad B and Back go back, Start pauses; only keys and d-pad count as digital.
TEST(MenuKeys, EveryInputGivesItsMenuKey) {
    SdlInput sdl;
    // Each call starts with an empty Input, so only presses from its own events are listed, in the
    // order of the Key enum. The SdlInput is shared by all calls and carries held keys and the
    // stick's position over, so the checks below depend on their order.
    auto pressedBy = [&](std::initializer_list<SDL_Event> events) {
        Input input;
        for (const SDL_Event& e : events) sdl.handle(e, input);
        std::vector<Key> keys;
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            if (input.keyPressed(static_cast<Key>(k))) keys.push_back(static_cast<Key>(k));
        return keys;
    };
    auto key = [](Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    };
    auto pad = [](Uint32 type, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = button;
        return e;
    };
    auto stick = [](Sint16 x) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = x;
        return e;
    };
    using V = std::vector<Key>;
    EXPECT_EQ(pressedBy({key(SDL_KEYDOWN, SDLK_LEFT)}), V{Key::MoveLeft});
    EXPECT_EQ(pressedBy({key(SDL_KEYDOWN, SDLK_LEFT, true)}), V{Key::MoveLeft});  // held: repeats
    EXPECT_TRUE(sdl.axesFromKeys());
    EXPECT_EQ(pressedBy({key(SDL_KEYUP, SDLK_LEFT), key(SDL_KEYDOWN, SDLK_SPACE)}), V{Key::Confirm});
    EXPECT_EQ(pressedBy({key(SDL_KEYDOWN, SDLK_RETURN)}), V{Key::Confirm});
    EXPECT_EQ(pressedBy({pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)}), V{Key::Confirm});
    EXPECT_EQ(pressedBy({pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B)}), V{Key::Back});
    EXPECT_EQ(pressedBy({pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START)}), V{Key::Pause});
    EXPECT_EQ(pressedBy({pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP)}), V{Key::MoveUp});
    EXPECT_EQ(pressedBy({pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP)}), V{});
    EXPECT_EQ(pressedBy({stick(30000)}), V{Key::MoveRight});
    EXPECT_FALSE(sdl.axesFromKeys());
    EXPECT_EQ(pressedBy({stick(31000)}), V{});  // still pushed: no second move
    // Going back to the centre arms the stick again, so the next push counts as a new press.
    EXPECT_EQ(pressedBy({stick(0), stick(30000)}), V{Key::MoveRight});
}
