/*
 * Plays menus and a level through keys and checks which button has the focus, which panel is shown
 * and which scene is active. start() builds a new game with a store past the first run and lets it
 * run for a while; key() then sends a key and runs the frames in which the game reacts. An opening
 * panel brings its own focus, while a level without a panel has none, which leaves the arrows to
 * the joystick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiFocus.h"
#include "platform/core/OperationCall.h"
#include "platform/core/StopSignal.h"

using namespace tint;

// The shipped menus and a level played with keys only: a focus to move, Enter to press, Escape
// to go back, and arrows that steer while no panel is up.
namespace {
class KeysOnly : public ::testing::Test {
  protected:
    void start(int scene, int frames = 80) {
        game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
        // Set before the scene loads, so that the start scene's loader finds them: "first" and
        // "reset" at 1 keep it from going to training and from rebuilding the skins, and level 3
        // is the frontier that Play opens.
        game->prefs().setInt("first", 1);
        game->prefs().setInt("reset", 1);
        game->prefs().setInt("level", 3);
        ASSERT_TRUE(game->loadScene(scene));
        game->run(frames);  // 80: past the start menu's touch block of the first 1.2 s of a run
    }
    void key(Key k, int frames = 2) {
        game->world().input().pressKey(k);
        game->run(frames);
    }
    std::string focused() {
        const Button* b = game->world().service<UiFocus>()->focused();
        return b ? b->object().name() : "";
    }
    int scene() { return game->world().scenes().activeIndex(); }
    // Also false for a path that does not exist, so a false result means something only once the
    // same path has been seen shown.
    bool shown(const std::string& path) {
        SceneObject* o = game->world().findByPath(path);
        return o && o->activeInTree();
    }
    std::unique_ptr<HeadlessGame> game;
};
}  // namespace

TEST_F(KeysOnly, FirstKeyShowsTheFocusNearTheMiddleAndArrowsMoveIt) {
    start(0);
    EXPECT_EQ(focused(), "");
    key(Key::MoveDown);
    EXPECT_EQ(focused(), "Play");
    key(Key::MoveDown);
    EXPECT_NE(focused(), "Play");
    std::string below = focused();
    key(Key::MoveRight);
    EXPECT_NE(focused(), below);
    key(Key::MoveUp);
    EXPECT_EQ(focused(), "Play");
}

TEST_F(KeysOnly, EnterPressesTheFocusedButton) {
    start(0);
    key(Key::Confirm);  // shows the focus first
    EXPECT_EQ(focused(), "Play");
    key(Key::Confirm, 3);
    // Level 1 is scene 9, so the stored frontier of 3 is scene 11.
    EXPECT_EQ(scene(), 9 + 2);  // the frontier level
}

TEST_F(KeysOnly, EscapeGoesBackFromEveryMenu) {
    for (int menu : {1, 2, 4, 5, 6}) {
        SCOPED_TRACE(menu);
        start(menu);
        key(Key::Escape, 3);
        EXPECT_EQ(scene(), 0);
    }
}

TEST_F(KeysOnly, EscapeClosesTheMissionsPanelBeforeLeavingTheStartMenu) {
    start(0);
    SceneObject* missions = game->world().findByPath("Canvas/Missions");
    ASSERT_NE(missions, nullptr);
    missions->find<Button>()->press();
    game->run(30);
    ASSERT_TRUE(shown("Canvas/MissionsPanel/Body"));
    key(Key::Back, 30);
    EXPECT_FALSE(shown("Canvas/MissionsPanel/Body"));
    EXPECT_EQ(scene(), 0);
}

TEST_F(KeysOnly, InALevelArrowsSteerUntilThePausePanelTakesThem) {
    start(9);
    auto* joystick = game->world().findByPath("Canvas/Joystick")->find<Joystick>();
    // Not let go until the panel checks are over, so the zero deflection further down comes from
    // the panel and not from a released stick.
    game->world().input().setAxes({1, 0});
    key(Key::MoveRight);
    EXPECT_GT(joystick->deflection().x, 0.5f);
    EXPECT_EQ(focused(), "");
    key(Key::Escape);
    ASSERT_TRUE(shown("Canvas/Pause"));
    key(Key::MoveRight);
    EXPECT_EQ(joystick->deflection().x, 0.f);
    EXPECT_NE(focused(), "");
    game->world().input().setAxes({});
    while (focused() != "Resume") {
        std::string was = focused();
        key(Key::MoveLeft);
        // Ends the search where the key no longer moves the focus; the loop would otherwise run
        // forever there.
        ASSERT_NE(focused(), was) << "Resume is not reachable to the left";
    }
    key(Key::Confirm);
    EXPECT_FALSE(shown("Canvas/Pause"));
    EXPECT_EQ(focused(), "");
}

TEST_F(KeysOnly, ATouchHidesTheFocus) {
    start(0);
    key(Key::MoveDown);
    ASSERT_NE(focused(), "");
    auto& p = game->world().input().pointer();
    p.pixel = {5, 5};
    p.down = p.pressed = true;
    game->run(1);
    EXPECT_EQ(focused(), "");
}

TEST_F(KeysOnly, StartPausesALevelButLeavesNoMenu) {
    start(1);
    key(Key::Pause, 3);
    EXPECT_EQ(scene(), 1);
    start(9);
    key(Key::Pause);
    EXPECT_TRUE(shown("Canvas/Pause"));
    key(Key::Pause);
    EXPECT_FALSE(shown("Canvas/Pause"));
}

TEST_F(KeysOnly, APanelOpensWithTheFocusOnItsMainButton) {
    struct Case {
        int scene;
        const char* opener;  // object, component, operation
        const char* component;
        const char* operation;
        const char* focus;
    };
    // The quit and reset questions start on "No", so a Confirm straight after opening cancels. The
    // last two cases share a component, and the operation decides which button gets the focus.
    const Case cases[] = {{0, "MissionsPanel", "MenuMissions", "Show", "Go"},
                          {0, "Main Camera", "QuitGame", "Ask", "No"},
                          {5, "Main Camera", "ResetProgress", "Ask", "No"},
                          {9, "Main Camera", "Pause_Menu", "PauseOn", "Resume"},
                          {9, "Main Camera", "Pause_Menu", "Lose", "Restart"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        start(c.scene);
        // No key has been pressed, so the focus seen after opening is the panel's own doing.
        EXPECT_EQ(focused(), "");
        ASSERT_TRUE(callOperation(game->world().findByPath(c.opener), c.component, c.operation, 0));
        game->run(30);
        EXPECT_EQ(focused(), c.focus);
    }
}

TEST_F(KeysOnly, APanelOpenedWhileTouchesAreBlockedTakesTheFocusOnceTheyAreNot) {
    // Two frames instead of 80 keep the game inside the touch block of 1.2 s, or 72 frames: the
    // first check comes after 32 frames, the second after 92.
    start(0, 2);
    ASSERT_TRUE(callOperation(game->world().findByPath("MissionsPanel"), "MenuMissions", "Show", 0));
    game->run(30);
    EXPECT_EQ(focused(), "");  // nothing on the start menu can be pressed yet
    game->run(60);
    EXPECT_EQ(focused(), "Go");
}

TEST_F(KeysOnly, EscapeOnTheStartMenuAsksBeforeQuittingAndAgainCancels) {
    start(0);
    key(Key::Escape, 3);
    ASSERT_TRUE(shown("Canvas/QuitQuestion"));
    EXPECT_TRUE(shown("Canvas/QuitDim"));
    key(Key::Escape, 3);
    EXPECT_FALSE(shown("Canvas/QuitQuestion"));
    EXPECT_EQ(scene(), 0);
    EXPECT_TRUE(game->run(2));
    key(Key::Escape, 3);
    key(Key::Confirm, 1);  // the focus is on "Cancel"
    EXPECT_FALSE(shown("Canvas/QuitQuestion"));
    key(Key::Escape, 3);
    game->world().findByPath("Canvas/QuitQuestion/Yes")->find<Button>()->press();
    EXPECT_FALSE(game->run(2));  // the loop ends, as on a window's close
    // The stop request is static and would outlive this game, ending the loops of later tests.
    StopSignal::reset();
}
