/*
 * Runs the level's goal banner and the missions mode inside a headless game and checks what the
 * scene shows and stores. The fixtures write a preference store, make the game, set static fields
 * such as Levels::gamamode and MissionsPlay::etap, and then load a scene, in that order, so that
 * the scene starts with those values. After that the tests step whole frames, act through
 * Pause_Menu, MissionsPlay or an input script, and read back objects by path. Lives and the clock
 * live both in MissionsPlay and in the preferences, and it is the stored copy that survives a
 * reload.
 */
#include <cmath>

#include "flow/Aim.h"
#include "flow/AimStart.h"
#include "flow/ClockSeconds.h"
#include "flow/Levels.h"
#include "flow/MenuMissions.h"
#include "flow/MissionsPlay.h"
#include "flow/Pause_Menu.h"
#include "flow_game.h"
#include "platform/ui/Image.h"
#include "platform/view/Looks.h"
#include "settings/TextFont.h"

namespace {

// Rounds to the nearest frame instead of cutting off, since a quotient such as 35.9999 would
// otherwise lose a frame. With the 1/60 s frame that the clock checks expect, 0.6 s becomes 36
// frames.
int framesFor(double seconds) {
    return static_cast<int>(std::lround(seconds / tint::HeadlessGame::kFrameSeconds));
}

class Banner : public FlowGame {
  protected:
    // Reads 0 while the banner is up and 1 once its time is over; the tests use the switch from 0
    // to 1 to measure how long it stood.
    int bannerCan() { return component<tint::Looks>("Canvas/GoalBanner").getInteger("can"); }
};

class Missions : public FlowGame {
  protected:
    void SetUp() override {
        FlowGame::SetUp();
        // Two stages are the least that has both a next stage and a last one. They load as scenes
        // 222 and 223 and are named "Mission 1" and "Mission 2".
        addMissionStages(2);
    }
    // Starts the first stage the way the menu's missions button does.
    void startMissions() {
        // Must be written before makeGame, so that the game starts from this store.
        writeStore({{"first", 1}, {"reset", 1}});
        makeGame();
        ASSERT_TRUE(load(0));
        MenuMissions& go = component<MenuMissions>("Canvas/MissionsPanel");
        go.Go(0);
        // One frame carries out the scene change and the other is the stage's first, so a test
        // that starts here finds the clock one frame below 75. A failing ASSERT leaves just this
        // helper, not the test that called it.
        frames(2);
        ASSERT_EQ(world().scenes().activeName(), "Mission 1");
    }
    // Enters the first stage directly, without the menu, from a store the test chooses. The mode
    // and the stage number are set after the game is made and before the load, because the stage
    // reads them as it starts. The single frame at the end takes 1/60 s off the stored clock,
    // which the expected times below allow for.
    void startStage(const nlohmann::json& store, int etap = 1) {
        writeStore(store);
        makeGame();
        Levels::gamamode = 999;
        MissionsPlay::etap = etap;
        ASSERT_TRUE(load(222));
        frames(1);
    }
    // Looks the component up afresh on each call, so it stays right after a reload or a move to
    // the next stage has replaced the camera.
    MissionsPlay& stage() { return component<MissionsPlay>("Main Camera"); }
    // The icons in order from Life1 to Life3; they go out from the end, so two lives read true,
    // true, false.
    std::vector<bool> lives() {
        return {activeAt("Canvas/Life1"), activeAt("Canvas/Life2"), activeAt("Canvas/Life3")};
    }
    bool fullLose() { return activeAt("MissionCanvas/FullLose"); }
};

}  // namespace

TEST_F(Banner, ShowsFromLevelFifteenForItsTime) {
    addLevel(
        60, "level_base",
        "goal = candies 4\n[objects]\nsweet at cell 0,0\nsweet at cell 1,0\nsweet at cell 2,0\nsweet at 0,1");
    struct Case {
        int frontier;
        double seconds;  // 0: no banner
    };
    // The loaded level is 60 throughout; only the frontier in Levels::level changes. It decides
    // both whether a banner shows and for how long: 14 gives none, 15 gives 3 s, 20 gives 0.8 s.
    for (Case c :
         {Case{14, 0}, Case{15, 3}, Case{19, 3}, Case{20, 0.8}, Case{91, 3}, Case{162, 3}, Case{100, 0.8}}) {
        SCOPED_TRACE(c.frontier);
        makeGame();
        Levels::level = c.frontier;
        ASSERT_TRUE(load(60));
        frames(1);  // the first frame starts the banner
        EXPECT_EQ(activeAt("Canvas/GoalBanner/Goal/sweets"), c.seconds > 0);
        EXPECT_FALSE(activeAt("Canvas/GoalBanner/Goal/exit"));
        // The flag goes to 1 only when a banner was shown, and it is what keeps a retry from
        // showing it again.
        EXPECT_EQ(AimStart::firstTime, c.seconds > 0 ? 1 : 0);
        // The goal is read from the level file whether or not a banner announces it, so these two
        // hold for frontier 14 as well.
        EXPECT_EQ(Aim::WhatMode, 1);
        EXPECT_EQ(Aim::collect, 4);
        if (c.seconds == 0) continue;
        // Brackets the end of the banner. For 3 s, or 180 frames, one frame has already run, so
        // 178 more make 179 and the banner still stands; three more make 182 and it is over. For
        // 0.8 s the two checks fall at frames 47 and 50.
        frames(framesFor(c.seconds) - 2);
        EXPECT_EQ(bannerCan(), 0);
        frames(3);
        EXPECT_EQ(bannerCan(), 1);
    }
}

TEST_F(Banner, RetryDoesNotReplayItButAMenuVisitDoes) {
    addLevel(60);
    makeGame();
    Levels::level = 30;
    ASSERT_TRUE(load(60));
    frames(1);
    EXPECT_TRUE(activeAt("Canvas/GoalBanner/Goal/exit"));
    // A retry reloads the scene but leaves AimStart::firstTime at 1, so the new scene shows no
    // banner.
    component<Pause_Menu>("Main Camera").ResetScene();
    frames(2);
    EXPECT_FALSE(activeAt("Canvas/GoalBanner/Goal/exit"));
    // MenuMenu clears AimStart::firstTime. Giving it 60 instead of a menu's index returns straight
    // to the level, where the cleared flag brings the banner back.
    component<Pause_Menu>("Main Camera").MenuMenu(60);
    frames(2);
    EXPECT_TRUE(activeAt("Canvas/GoalBanner/Goal/exit"));
}

TEST_F(Banner, StandsStillWhilePaused) {
    addLevel(60);
    makeGame();
    // Frontier 20 gives the short banner of 0.8 s, so a pause of 2 s would outlast it more than
    // twice if its time went on.
    Levels::level = 20;
    ASSERT_TRUE(load(60));
    frames(1);
    component<Pause_Menu>("Main Camera").PauseOn();
    frames(framesFor(2));
    EXPECT_EQ(bannerCan(), 0);
    component<Pause_Menu>("Main Camera").PauseOf();
    // 0.9 s is 54 frames, enough for the 48 of the banner counted from its start, so it ends
    // whatever it had left when the pause began.
    frames(framesFor(0.9));
    EXPECT_EQ(bannerCan(), 1);
}

TEST_F(Missions, MenuButtonStartsTheFirstStageWithAFullClock) {
    startMissions();
    EXPECT_EQ(Levels::gamamode, 999);
    EXPECT_EQ(MissionsPlay::etap, 1);
    EXPECT_EQ(MissionsPlay::lifes, 3);
    EXPECT_EQ(lives(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(fullLose());
    // One frame has gone, so the bar stands at 74.983 / 75, about 0.9998, which is inside the
    // tolerance.
    EXPECT_NEAR(component<tint::Image>("Canvas/Clock/Fill").filled, 1.0, 0.001);
    // The clock is written to the store as it runs, already after the first frame; this is what
    // lets a reload continue it.
    EXPECT_NEAR(prefs().getFloat("timeLeft"), 75 - 1.0 / 60, 0.001);
    TextFont::language = 1;
    EXPECT_EQ(textAt("Canvas/LevelCaption"), "Этап 1");  // drawn at the start, in the language of then
}

TEST_F(Missions, StoredLivesAndClockCarryOverAReload) {
    struct Case {
        nlohmann::json store;
        std::vector<bool> icons;
        bool lost;
    };
    const Case cases[] = {
        {{{"lives", 3}, {"timeLeft", 40.0}}, {true, true, true}, false},
        {{{"lives", 2}, {"timeLeft", 40.0}}, {true, true, false}, false},
        {{{"lives", 1}, {"timeLeft", 40.0}}, {true, false, false}, false},
        {{{"lives", 0}, {"timeLeft", 40.0}}, {false, false, false}, true},
        {{{"timeLeft", 40.0}}, {false, false, false}, true},  // no lives stored counts as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store.dump());
        // Makes a new game from the case's own store, so nothing carries over from the case
        // before.
        startStage(c.store);
        EXPECT_EQ(lives(), c.icons);
        EXPECT_EQ(fullLose(), c.lost);
        // Holds for the lost cases too: a stage that starts without lives still runs its clock.
        EXPECT_NEAR(stage().secondsLeft(), 40 - 1.0 / 60, 0.001);  // continues, not from 75
    }
}

TEST_F(Missions, EachLossCostsALifeAndTheThirdShowsFullLose) {
    startStage({{"lives", 3}, {"timeLeft", 75.0}});
    for (int loss = 1; loss <= 3; ++loss) {
        // What the character's lose sequence does in missions mode.
        --MissionsPlay::lifes;
        // The store has to follow the static count, because the reload below takes the lives from
        // the store. ChangeLives then brings the panel up to date with the new count.
        prefs().setInt("lives", MissionsPlay::lifes);
        stage().ChangeLives();
        EXPECT_EQ(fullLose(), loss == 3);
        // With the last life gone there is no retry to check, so the loop ends before the reload.
        if (loss == 3) break;
        component<Pause_Menu>("Main Camera").ResetScene();
        frames(2);
        // After the first loss two lives remain and the second icon is lit; after the second loss
        // only the first is.
        EXPECT_EQ(lives(), (std::vector<bool>{true, loss < 2, false}));
    }
}

TEST_F(Missions, ClockRunsOutOnceAndKeepsCounting) {
    startStage({{"lives", 3}, {"timeLeft", 0.1}});
    MissionsPlay::etap = 4;  // three stages won
    TextFont::language = 1;
    // One frame has run already, so these 12 take the clock from 0.083 to about -0.117, past zero.
    frames(framesFor(0.2));
    EXPECT_TRUE(fullLose());
    // The stage number is that of the stage being played, so the stages cleared are one fewer: 4
    // gives 3.
    EXPECT_EQ(textAt("MissionCanvas/FullLose/Summary"), "Stages cleared: 3");
    EXPECT_EQ(MissionsPlay::lifes, 0);
    EXPECT_EQ(prefs().getInt("lives"), 3);  // the expiry is not stored
    // Hiding the panel by hand shows whether the expiry is handled again: if each frame below zero
    // did so, the panel would be back after the next 60.
    find("MissionCanvas/FullLose")->setActive(false);
    frames(60);
    EXPECT_FALSE(fullLose());  // handled once
    // Another second below zero brings the clock to about -1.117, and the negative value is stored
    // as it is, not held at 0.
    EXPECT_LT(prefs().getFloat("timeLeft"), -0.9f);
}

TEST_F(Missions, PauseDoesNotStopTheClock) {
    startStage({{"lives", 3}, {"timeLeft", 75.0}});
    // In missions mode the pause panel opens but the game speed stays at 1, so pausing gains the
    // player no time.
    component<Pause_Menu>("Main Camera").PauseOn();
    EXPECT_TRUE(activeAt("Canvas/Pause"));
    float before = stage().secondsLeft();
    frames(60);
    EXPECT_NEAR(stage().secondsLeft(), before - 1, 0.01);
}

TEST_F(Missions, WinningAStageOffersTheNextWithAFreshClock) {
    startStage({{"lives", 2}, {"timeLeft", 30.0}}, 1);
    frames(1);
    EXPECT_FALSE(activeAt("MissionCanvas/StageClear"));
    ++MissionsPlay::etap;  // the character's win in missions mode
    // The stage notices the raised number by itself while frames run; the panel is expected to be
    // up within these 36.
    frames(framesFor(0.6));
    EXPECT_TRUE(activeAt("MissionCanvas/StageClear"));
    EXPECT_EQ(textAt("Canvas/LevelCaption"), "Этап 2");
    auto script = tint::InputScript::parse("0 press NextStage\n", "script");
    // The first frame presses the button and the second is spent in the new stage.
    game->run(2, &script);
    EXPECT_EQ(world().scenes().activeName(), "Mission 2");
    // The stage was entered with 2 lives and 30 s, so 3 and 75 can only come from the move to the
    // next stage, which also stores the lives.
    EXPECT_EQ(MissionsPlay::lifes, 3);
    EXPECT_EQ(prefs().getInt("lives"), 3);
    // The tolerance of 0.05 s covers the frames that the new stage has already run.
    EXPECT_NEAR(stage().secondsLeft(), 75, 0.05);
}

// After the last stage the panel says the missions are complete, in the language of the game, and
// offers only the way home; a win panel's next button there leads home too.
TEST_F(Missions, AfterTheLastStageThePanelSaysSoAndLeadsHome) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        startStage({{"lives", 3}, {"timeLeft", 75.0}, {"first", 1}, {"reset", 1}}, 2);
        TextFont::language = language;
        // Loads the last stage after the language is set, so that its texts are written in that
        // language. Stage number 2 was passed to startStage to match this scene.
        ASSERT_TRUE(load(223));
        frames(1);
        ++MissionsPlay::etap;  // the character's win in missions mode
        frames(framesFor(0.6));
        ASSERT_TRUE(activeAt("MissionCanvas/StageClear"));
        EXPECT_FALSE(activeAt("MissionCanvas/StageClear/NextStage"));
        EXPECT_TRUE(activeAt("MissionCanvas/StageClear/Home"));
        EXPECT_EQ(textAt("MissionCanvas/StageClear/Caption"),
                  language == 2 ? "Все миссии пройдены!" : "All missions complete!");
        // Called directly because the panel hides its next button here; with no stage left it ends
        // in scene 0, the menu.
        stage().Etap(0);
        frames(2);
        EXPECT_EQ(world().scenes().activeIndex(), 0);
    }
}

TEST_F(Missions, ABeforeLastStageClearedPanelOffersTheNextStage) {
    startStage({{"lives", 3}, {"timeLeft", 75.0}});
    // Winning stage 1 of 2 leaves a stage to go to, so the button stays and the caption that marks
    // the end of the missions is empty.
    ++MissionsPlay::etap;
    frames(framesFor(0.6));
    EXPECT_TRUE(activeAt("MissionCanvas/StageClear/NextStage"));
    EXPECT_EQ(textAt("MissionCanvas/StageClear/Caption"), "");
}

// A win panel opened in a stage (the door goal opens it in every mode) moves on like the
// stage-cleared panel: to the next stage, with a fresh clock and three lives.
TEST_F(Missions, AWinPanelInAStageLeadsToTheNextStage) {
    // One life and 20 s are far from the three lives and 75 s expected later, so values carried
    // over by mistake would show.
    startStage({{"lives", 1}, {"timeLeft", 20.0}});
    component<Pause_Menu>("Main Camera").Win();
    ASSERT_TRUE(activeAt("Canvas/Win"));
    EXPECT_EQ(find("Canvas/Win/NextCaption"), nullptr);  // a stage has no level number
    auto script = tint::InputScript::parse("0 press Canvas/Win/Next\n", "script");
    game->run(2, &script);
    EXPECT_EQ(world().scenes().activeName(), "Mission 2");
    EXPECT_EQ(MissionsPlay::lifes, 3);
    EXPECT_NEAR(stage().secondsLeft(), 75, 0.05);
}

TEST_F(Missions, ClockShowsTheWholeSecondsLeftBesideItsBar) {
    struct Case {
        float left;
        int shown;
    };
    // Rounded up: a full clock reads 75 and 0 only once the time is up; no nonsense for a bad value.
    const Case rounding[] = {{75, 75}, {74.01f, 75}, {74, 74}, {0.001f, 1},
                             {0, 0},   {-3, 0},      {NAN, 0}, {1e9f, 1000000}};
    for (const Case& c : rounding) EXPECT_EQ(ClockSeconds::wholeSeconds(c.left), c.shown) << c.left;
    // Two frames leave 39.967, shown as 40. The next 90 leave 38.467, shown as 39, and 40 s more
    // take it below zero, shown as 0.
    startStage({{"lives", 3}, {"timeLeft", 40.0}});
    frames(1);
    EXPECT_EQ(textAt("Canvas/Seconds"), "40");
    frames(framesFor(1.5));
    EXPECT_EQ(textAt("Canvas/Seconds"), "39");
    frames(framesFor(40));
    EXPECT_EQ(textAt("Canvas/Seconds"), "0");
}

TEST_F(Missions, StagePanelsDimTheStageAndWordTheirButtons) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        startStage({{"lives", 3}, {"timeLeft", 0.05}});
        // Set after the stage has started but before the panel opens, which is early enough for
        // the button captions to follow it.
        TextFont::language = language;
        EXPECT_FALSE(activeAt("MissionCanvas/Dim"));
        // The clock has about 0.033 s left after the first frame, so 12 more bring the time up and
        // the panel with it.
        frames(framesFor(0.2));
        ASSERT_TRUE(fullLose());
        EXPECT_TRUE(activeAt("MissionCanvas/Dim"));
        EXPECT_EQ(textAt("MissionCanvas/FullLose/Again/Caption"), language == 1 ? "Restart" : "Заново");
        EXPECT_EQ(textAt("MissionCanvas/FullLose/Home/Caption"), language == 1 ? "Home" : "Домой");
        game.reset();
    }
}
