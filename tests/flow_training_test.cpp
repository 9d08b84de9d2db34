#include <gtest/gtest.h>

#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"

using tint::HeadlessGame;

// A first run goes from the start scene to training; steering along the corridor reaches the exit,
// and the training's own win panel leads on to classic level 1 without moving the frontier.
TEST(Training, FirstRunIsSteeredToTheExitAndLeadsToLevelOne) {
    HeadlessGame game({});
    ASSERT_TRUE(game.loadScene(0));
    auto script = tint::InputScript::parse(R"(0 joystick 1 0
400 joystick 0 -1
460 joystick -1 0
1000 joystick 0 -1
1060 joystick 1 0
1500 joystick 0 0
)",
                                           "steering");
    game.run(1, &script);
    ASSERT_EQ(game.world().scenes().activeIndex(), 3);
    EXPECT_FALSE(game.world().findByPath("Canvas/Pause")->activeFlag());
    game.run(1599, &script);
    ASSERT_TRUE(game.world().findByPath("Canvas/Win")->activeFlag());
    EXPECT_EQ(game.world().time().gameSpeed(), 0);
    EXPECT_EQ(Levels::level, 1);
    EXPECT_EQ(LevelChooser::mode, 1);
    auto next = tint::InputScript::parse("1600 press Next\n", "next");
    game.run(2, &next);
    EXPECT_EQ(game.world().scenes().activeIndex(), 9);
    EXPECT_EQ(LevelChooser::mode, 0);
    EXPECT_EQ(game.world().time().gameSpeed(), 1);
}

TEST(Training, PauseButtonAndEscapeUseTheTrainingPanel) {
    HeadlessGame game({});
    game.world().prefs().setInt("first", 1);
    game.world().scenes().load(3);
    game.run(2);
    ASSERT_EQ(game.world().scenes().activeIndex(), 3);
    auto script = tint::InputScript::parse("2 press PauseButton\n4 key escape\n", "pause");
    game.run(1, &script);
    EXPECT_TRUE(game.world().findByPath("Canvas/Pause")->activeFlag());
    EXPECT_EQ(game.world().time().gameSpeed(), 0);
    game.run(2, &script);
    EXPECT_FALSE(game.world().findByPath("Canvas/Pause")->activeFlag());
    EXPECT_EQ(game.world().time().gameSpeed(), 1);
}
