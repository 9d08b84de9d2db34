/*
 * Plays the sequences that a win, a loss or a portal jump starts, and checks what happens on the
 * touch itself against what follows some frames later. Counters and frontiers change and are
 * stored at once, while panels, removal and landing wait about half a second. Levels::gamamode
 * selects which frontier a win moves, and LevelChooser::mode marks a replay. Both are class
 * variables: the first is set before the scene starts, the second after its first frame.
 */
#include "ads/AdsManager.h"
#include "flow/Aim.h"
#include "flow/LevelChooser.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/LevelChooserHarder3.h"
#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "monsters/FollowPath.h"
#include "objects/Exit.h"
#include "player_fixture.h"

namespace {
class Sequences : public PlayerScene {
  protected:
    void startIn(int gamamode) {
        Levels::gamamode = gamamode;
        start();
    }
    // The panel controller computes the replay flag on its first frame; the tests set their own.
    void winAt(int replay) {
        LevelChooser::mode = replay;
        Exit::keycount = 0;
        touch("WhiteImage");
    }
};
}  // namespace

TEST_F(Sequences, ClassicWinAtTheFrontierStoresAtOnceAndOpensThePanelInRealTimeUnderAFrozenGame) {
    Levels::level = 5;
    startIn(0);
    AdsManager::deathAd = 3;
    winAt(0);
    EXPECT_EQ(stored("deathAd"), 0);
    EXPECT_EQ(stored("levelAd"), -6);
    EXPECT_EQ(stored("level"), 6);
    EXPECT_EQ(moving->canMove, 0);
    // Game time stands still from here, but the frames still advance real time. The panel has to
    // open between frame 27 and frame 33 after the win.
    world().time().setGameSpeed(0);
    seconds(0.45);
    EXPECT_FALSE(panelOpen("Win"));
    seconds(0.1);
    EXPECT_TRUE(panelOpen("Win"));
    EXPECT_FALSE(panelOpen("WinNext"));
}

TEST_F(Sequences, RandomPlayMovesNoFrontier) {
    Levels::level = 161;
    Levels::random = 1;
    startIn(0);
    winAt(0);
    EXPECT_EQ(Levels::level, 161);
    // -999 is the fallback for a missing key, so this shows that nothing was written at all.
    EXPECT_EQ(stored("level"), -999);
}

TEST_F(Sequences, HarderThreeCountsTheAdvertTwiceAndStoresTheFirstRaiseOnly) {
    LevelChooserHarder3::LevelHarder3 = 2;
    startIn(3);
    winAt(0);
    // The value in memory is one ahead of the stored one because the second raise is not saved.
    EXPECT_EQ(AdsManager::LevelAd, -5);
    EXPECT_EQ(stored("levelAd"), -6);
    EXPECT_EQ(stored("levelHarder3"), 3);
}

TEST_F(Sequences, HarderPanelChoiceFollowsTheInverseFormula) {
    struct Case {
        int series, replay, frontier, level;
        const char* panel;
        int at = 3;  // the level of the series won
    };
    // Level 3 of each series: scenes 171, 198 and 225.
    const Case cases[] = {
        {1, 1, 5, 21, "WinNext"},  // level 4 opens once classic 20 is won
        {1, 1, 5, 20, "Win"},
        {1, 1, 3, 21, "Win"},
        {1, 0, 3, 21, "WinNext"},  // the win made the frontier 4, which classic 20 won opens
        {1, 0, 3, 20, "Win"},
        {2, 1, 5, 21, "WinNext"},  // the pink monster, not the win, counts series 2
        {2, 0, 5, 26, "WinNext"},
        {2, 0, 5, 25, "Win"},
        {3, 1, 4, 21, "WinNext"},
        {3, 1, 4, 10, "Win"},
        {3, 0, 3, 21, "WinNext"},
        {3, 0, 2, 21, "Win"},  // the win made the frontier 3, and 3 < 3 fails
        // The last level of a series has no next level to offer.
        {1, 0, 27, 160, "Win", 27},
        {3, 1, 28, 160, "Win", 27},
        {1, 0, 26, 160, "WinNext", 26},
    };
    // Indexed by series number, with a dummy in slot 0. The functions read the class variables
    // when called, so they see the value after the win.
    int (*const frontiers[])() = {[] { return 0; }, [] { return LevelChooserHarder1::LevelHarder1; },
                                  [] { return LevelChooserHarder2::LevelHarder2; },
                                  [] { return LevelChooserHarder3::LevelHarder3; }};
    for (const Case& c : cases) {
        // Each series takes 27 scenes starting at 169, so level 3 of series 2 is 168 + 27 + 3 =
        // 198.
        load("player_rules.json", 168 + (c.series - 1) * 27 + c.at);
        SCOPED_TRACE(std::to_string(c.series) + ": " + std::to_string(c.replay) + " " +
                     std::to_string(c.frontier) + " " + std::to_string(c.level));
        LevelChooserHarder1::LevelHarder1 = c.series == 1 ? c.frontier : 1;
        LevelChooserHarder2::LevelHarder2 = c.series == 2 ? c.frontier : 1;
        LevelChooserHarder3::LevelHarder3 = c.series == 3 ? c.frontier : 1;
        Levels::level = c.level;
        startIn(c.series);
        winAt(c.replay);
        seconds(0.55);
        EXPECT_EQ(player->harderLevel(), c.at);
        // A win raises the frontier by one unless it is a replay or belongs to series 2, whose
        // frontier moves when the monster is defeated.
        EXPECT_EQ(frontiers[c.series](), c.frontier + (c.replay == 0 && c.series != 2 ? 1 : 0));
        EXPECT_TRUE(panelOpen(c.panel));
        EXPECT_FALSE(panelOpen(std::string(c.panel) == "Win" ? "WinNext" : "Win"));
    }
}

TEST_F(Sequences, MissionsWinRaisesTheStageAndOpensNoPanel) {
    MissionsPlay::etap = 2;
    startIn(999);
    winAt(0);
    // Longer than the 0.55 s after which the other modes have their panel up, so a late one would
    // be noticed.
    seconds(0.6);
    EXPECT_EQ(MissionsPlay::etap, 3);
    EXPECT_FALSE(panelOpen("Win"));
    EXPECT_FALSE(panelOpen("WinNext"));
}

TEST_F(Sequences, ASecondWinningTouchCountsNothing) {
    Levels::level = 5;
    startIn(0);
    winAt(0);
    // Sets up a second way to win, with one item left to collect. The level has already been won,
    // so level and advert count must stay at the values of the first win.
    Aim::WhatMode = 1;
    Aim::collect = 1;
    touch("Candy");
    EXPECT_EQ(Levels::level, 6);
    EXPECT_EQ(AdsManager::LevelAd, -6);
}

TEST_F(Sequences, AHoleWinMovesTheFrontierOnce) {
    Levels::level = 5;
    startIn(0);
    LevelChooser::mode = 0;
    Player::hasClone = 1;
    Aim::WhatMode = 4;
    Aim::collect = 1;
    touch("Hole");
    EXPECT_EQ(Levels::level, 6);
    EXPECT_EQ(stored("level"), 6);
}

TEST_F(Sequences, DefeatingThePinkMonsterInHarderTwoMovesItsFrontier) {
    LevelChooserHarder2::LevelHarder2 = 4;
    startIn(2);
    LevelChooser::mode = 0;
    // With no keys left on the monster, the touch defeats it instead of killing the character.
    named("Monster").find<FollowPath>()->keyCount = 0;
    touch("Monster");
    EXPECT_EQ(LevelChooserHarder2::LevelHarder2, 5);
    EXPECT_EQ(stored("levelHarder2"), 5);
    EXPECT_EQ(AdsManager::LevelAd, -5);
    EXPECT_EQ(can("Monster"), 3);  // dying
}

TEST_F(Sequences, TheLoseGuardLetsOneLossRunAndItRemovesTheCharacter) {
    MissionsPlay::lifes = 3;
    startIn(999);
    player->Death();
    // The second call must change nothing: one death is counted and lives go from 3 to 2, not to
    // 1.
    player->Death();
    EXPECT_EQ(AdsManager::deathAd, 1);
    EXPECT_EQ(MissionsPlay::lifes, 2);
    EXPECT_EQ(stored("lives"), 2);
    EXPECT_EQ(can("Player"), 1);
    EXPECT_EQ(moving->canMove, 0);
    world().time().setGameSpeed(0);
    // The removal runs in real time too. It also leaves the fixture's player, force and moving
    // pointers without an object, so they are not used after this.
    seconds(0.55);
    EXPECT_EQ(world().firstTagged("Player"), nullptr);
    EXPECT_TRUE(panelOpen("Lose"));
}

TEST_F(Sequences, PortalJumpsLandAfterHalfASecondAndFreeSteeringAfterTheirSecondWait) {
    struct Case {
        const char* entered;
        const char* destination;
        double secondWait;
    };
    for (const Case& c : {Case{"PortalBlue1", "PortalBlue2", 0.5}, Case{"PortalRed2", "PortalRed1", 0.2}}) {
        SCOPED_TRACE(c.entered);
        // A new game for each pair, so that the portals and the character start from rest.
        load();
        start();
        tint::Vec3 target = named(c.destination).transform().position();
        touch(c.entered);
        EXPECT_EQ(can("Player"), 2);
        EXPECT_EQ(moving->canMove, 0);
        EXPECT_EQ(can(c.entered), 1);
        EXPECT_EQ(can(c.destination), 1);
        // 29 frames, just short of the landing at 0.5 s (frame 30); the 3 frames after the next
        // check carry the jump past it.
        seconds(0.48);
        EXPECT_NE(named("Player").transform().position().x, target.x);
        seconds(0.05);
        EXPECT_EQ(named("Player").transform().position().xy(), target.xy());
        EXPECT_EQ(can("Player"), 3);
        // Landing on the partner is no new entry.
        touch(c.destination);
        // Runs to just before steering returns. For the blue pair that is 32 + 27 = 59 frames,
        // with the release due at 60; for the red pair 32 + 9 = 41, with the release due at 42.
        seconds(c.secondWait - 0.05);
        EXPECT_EQ(moving->canMove, 0);
        seconds(0.07);
        EXPECT_EQ(can("Player"), 0);
        EXPECT_EQ(moving->canMove, 1);
        EXPECT_EQ(named("Player").transform().position().xy(), target.xy());
        EXPECT_FALSE(player->jumping());
    }
}
