/*
 * Drives the buttons, scrollbar and joystick of a fixture scene by setting pointer fields by hand
 * and then running a frame, in which the controls react to them. What a control triggers is read
 * from the calls that the target object has collected, so a test sees both what ran and how often.
 * Button::press() is the scripted way in, and a disabled canvas input or an unpressable button
 * stops it just as it stops a touch.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Pressable.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasInput.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "tests/ui_probe.h"

using namespace tint;

namespace {

// The fixture's canvas is 1920x1080 at scale 1; an element at reference offset p from the centre
// is at window pixel (960 + p.x, 540 - p.y).
Vec2 pixelAt(float x, float y) {
    // Window y runs downwards, so the offset is subtracted: (-400, 200) lands at pixel (560, 340).
    return {960 + x, 540 - y};
}

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.loadSceneFile(std::filesystem::path(TINT_FIXTURES) / "ui_canvas.json"));
        target = game.world().findByName("Target")->find<UiOpTarget>();
        game.run(1);
    }
    // Leaves down set, so calls of moveTo() after it are a drag until releaseAt() lets go.
    void pressAt(Vec2 pixel) {
        auto& p = game.world().input().pointer();
        p.pixel = pixel;
        p.down = p.pressed = true;
        game.run(1);
    }
    void moveTo(Vec2 pixel) {
        game.world().input().pointer().pixel = pixel;
        game.run(1);
    }
    void releaseAt(Vec2 pixel) {
        auto& p = game.world().input().pointer();
        p.pixel = pixel;
        p.down = false;
        p.released = true;
        game.run(1);
    }
    void tap(Vec2 pixel) {
        pressAt(pixel);
        releaseAt(pixel);
    }
    Pressable& button(const char* name) { return *game.world().findByName(name)->find<Button>(); }
    HeadlessGame game{{}};
    UiOpTarget* target = nullptr;
};

TEST_F(UiTest, PressByNameCallsTheOperationWithAndWithoutArgument) {
    button("Plain").press();
    button("WithArg").press();
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Ping", "Hit 5"}));
}

TEST_F(UiTest, AMissingTargetOrComponentDoesNothingButWarn) {
    struct Case {
        const char* button;
        const char* warning;
    } cases[] = {{"NoTarget", "no target"}, {"WrongClass", "has no operation 'Ping'"}};
    for (auto& c : cases) {
        // A new capture for each case, made before the press, so the first warning cannot satisfy
        // the second check.
        LogCapture log;
        button(c.button).press();
        EXPECT_TRUE(log.contains(c.warning)) << c.button;
    }
    EXPECT_TRUE(target->calls.empty());
}

TEST_F(UiTest, ATapFiresOnReleaseInsideTheButton) {
    pressAt(pixelAt(-400, 0));
    EXPECT_TRUE(target->calls.empty());
    EXPECT_TRUE(game.world().findByName("Plain")->find<Button>()->held());
    // The finger may wander as long as it stays inside: this is 20 pixels to the right of the
    // press and 20 above it.
    releaseAt(pixelAt(-380, 20));
    EXPECT_EQ(target->calls, std::vector<std::string>{"Ping"});
    // The label over a button passes the touch on to it.
    tap(pixelAt(10, 10));
    EXPECT_EQ(target->calls.back(), "Hit 5");
}

TEST_F(UiTest, SlidingOffTheButtonBeforeLettingGoCancels) {
    pressAt(pixelAt(-400, 0));
    moveTo(pixelAt(-400, 200));
    EXPECT_FALSE(game.world().findByName("Plain")->find<Button>()->held());
    releaseAt(pixelAt(-400, 200));
    EXPECT_TRUE(target->calls.empty());
    // Going down outside and lifting over it is no press either.
    pressAt(pixelAt(-400, 200));
    releaseAt(pixelAt(-400, 0));
    EXPECT_TRUE(target->calls.empty());
}

TEST_F(UiTest, PressAndReleaseInOneFrameStillCounts) {
    auto& p = game.world().input().pointer();
    p.pixel = pixelAt(-400, 0);
    // Both edges arrive together and down is already false, so a control that watched down alone
    // would miss this tap.
    p.pressed = p.released = true;
    p.down = false;
    game.run(1);
    EXPECT_EQ(target->calls, std::vector<std::string>{"Ping"});
}

TEST_F(UiTest, TheTopCanvasTakesTheTouchFirst) {
    tap(pixelAt(400, 0));  // TopButton lies over NoTarget
    EXPECT_EQ(target->calls, std::vector<std::string>{"Hit 9"});
    game.world().findByPath("Top/Cover")->setActive(true);  // a panel over Plain swallows the tap
    tap(pixelAt(-400, 0));
    // The one call is still the "Hit 9" from above; no "Ping" was added.
    EXPECT_EQ(target->calls.size(), 1u);
}

TEST_F(UiTest, ADisabledCanvasInputBlocksTapsAndScriptedPresses) {
    auto* receiver = game.world().findByName("Ui")->find<CanvasInput>();
    // Stops press() as well as touches. The tap after re-enabling is the counter-check that the
    // same spot does work.
    receiver->setEnabled(false);
    tap(pixelAt(-400, 0));
    button("WithArg").press();
    EXPECT_TRUE(target->calls.empty());
    receiver->setEnabled(true);
    tap(pixelAt(-400, 0));
    EXPECT_EQ(target->calls, std::vector<std::string>{"Ping"});
}

TEST_F(UiTest, AButtonThatIsNotPressableOrInactiveCannotBePressed) {
    auto* b = game.world().findByName("Plain")->find<Button>();
    b->pressable = false;
    tap(pixelAt(-400, 0));
    b->press();
    // Restored so that the next press() is refused for the inactive object alone.
    b->pressable = true;
    b->object().setActive(false);
    b->press();
    EXPECT_TRUE(target->calls.empty());
}

TEST_F(UiTest, TheScrollBarFollowsTheDragAndReportsChanges) {
    auto* bar = game.world().findByName("Slider")->find<Scrollbar>();
    // The track runs from x -200 to 200, so -100 gives (-100 + 200) / 400 = 0.25. The press itself
    // moves the bar and reports it, without waiting for a drag.
    pressAt(pixelAt(-100, -300));  // a quarter along the 400-pixel track
    EXPECT_FLOAT_EQ(bar->value, 0.25f);
    EXPECT_EQ(target->calls.size(), 1u);
    moveTo(pixelAt(-100, -290));  // moving across the bar changes nothing
    EXPECT_EQ(target->calls.size(), 1u);
    moveTo(pixelAt(500, -300));  // beyond the end
    EXPECT_FLOAT_EQ(bar->value, 1);
    releaseAt(pixelAt(500, -300));
    // The press and the drag to the end make two; the release adds none.
    EXPECT_EQ(target->calls.size(), 2u);
    bar->setValue(1.5f);  // clamped: no change
    bar->setValue(0.5f);
    EXPECT_FLOAT_EQ(bar->value, 0.5f);
    EXPECT_EQ(target->calls.size(), 3u);
}

// A thumb on the joystick keeps steering while another finger taps a button, and each lift lets go
// of its own control only.
TEST_F(UiTest, TwoFingersHoldTheJoystickAndTapAButtonAtOnce) {
    auto* stick = game.world().findByName("Stick")->find<Joystick>();
    Input& input = game.world().input();
    // Only fills in the fields of one slot; the controls see them in the next run(1).
    auto finger = [&](int slot, Vec2 pixel, bool down) {
        Input::Pointer& p = input.pointer(slot);
        p.pixel = pixel;
        (down ? p.pressed : p.released) = true;
        p.down = down;
    };
    finger(1, {380, 780}, true);  // 80 pixels right of the stick's centre, radius 100
    game.run(1);
    // The stick's centre is at x 300, so the deflection is (380 - 300) / 100 = 0.8.
    EXPECT_NEAR(stick->Horizontal(), 0.8f, 0.06f);
    finger(2, pixelAt(-400, 0), true);
    game.run(1);
    finger(2, pixelAt(-400, 0), false);
    game.run(1);
    EXPECT_EQ(target->calls, std::vector<std::string>{"Ping"});
    EXPECT_NEAR(stick->Horizontal(), 0.8f, 0.06f);
    EXPECT_TRUE(stick->dragging());
    finger(1, {380, 780}, false);
    game.run(1);
    EXPECT_FALSE(stick->dragging());
    EXPECT_EQ(stick->deflection(), Vec2{});
}

}  // namespace
