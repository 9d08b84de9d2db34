/*
 * Checks how level numbers turn into scene indices and which scene a start, a next or a load leads
 * to. The formulas are tested alone; the other tests make a game, set the static progress and mode
 * fields, act, and read either the requested index or the scene that became active. A request can
 * be read before any frame carries it out, so the start tests need no level files.
 */
#include <set>

#include "flow/AimStart.h"
#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "flow/Pause_Menu.h"
#include "flow/SceneList.h"
#include "flow_game.h"

TEST(SceneList, FormulasPlaceEverySeries) {
    struct Case {
        const char* what;
        int got, want;
    };
    // Classic level n sits at n + 8. Each harder series has 27 levels, starting at 169, 196 and
    // 223, so level 27 of the third is 223 + 26 = 249. The missions entry, 222, is also the last
    // index of the second series.
    const Case cases[] = {
        {"classic 1", SceneList::classicScene(1), 9},
        {"classic 160", SceneList::classicScene(160), 168},
        {"harder 1 level 1", SceneList::harderScene(1, 1), 169},
        {"harder 2 level 1", SceneList::harderScene(2, 1), 196},
        {"harder 3 level 1", SceneList::harderScene(3, 1), 223},
        {"missions entry", SceneList::missionsEntry(), 222},
        {"number shown in scene 57", SceneList::classicNumber(57), 49},
        {"harder 1 number of scene 172", SceneList::harderNumber(1, 172), 4},
        {"harder 3 number of scene 249", SceneList::harderNumber(3, 249), 27},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

class Routing : public FlowGame {
  protected:
    Levels& levelsOnAnObject() {
        auto& o = world().createObject("Menu");
        return o.add<Levels>();
    }
};

TEST_F(Routing, ClassicStartGoesToTheFrontier) {
    makeGame();
    Levels& levels = levelsOnAnObject();
    for (auto [frontier, scene] : {std::pair{1, 9}, {57, 65}, {160, 168}}) {
        Levels::level = frontier;
        // Speed, mode and first-time flag start at the opposite of what is expected, so each must
        // be written by the call.
        world().time().setGameSpeed(0);
        LevelChooser::mode = 1;
        AimStart::firstTime = 1;
        levels.GoToLevelMenu();
        EXPECT_EQ(requestedIndex(), scene);
        EXPECT_EQ(world().time().gameSpeed(), 1);
        EXPECT_EQ(LevelChooser::mode, 0);
        EXPECT_EQ(AimStart::firstTime, 0);
        EXPECT_EQ(Levels::random, 0);
    }
}

TEST_F(Routing, AllWonDrawsARandomClassicLevelEachPress) {
    makeGame();
    // One past the last classic level, 160, which means that all of them are won.
    Levels::level = 161;
    Levels& levels = levelsOnAnObject();
    EXPECT_EQ(Levels::random, 1);  // set on creation
    Levels::random = 0;
    world().time().setGameSpeed(0);
    LevelChooser::mode = 1;
    std::set<int> drawn;
    // If draws are even, the chance that 3000 of them miss any of the 160 levels is about one in a
    // million.
    for (int i = 0; i < 3000; ++i) {
        levels.GoToLevel();
        auto index = requestedIndex();
        ASSERT_TRUE(index);
        EXPECT_GE(*index, 9);
        EXPECT_LE(*index, 168);
        drawn.insert(*index);
    }
    EXPECT_EQ(drawn.size(), 160u);  // every classic level, both ends included
    EXPECT_EQ(*drawn.begin(), 9);
    EXPECT_EQ(*drawn.rbegin(), 168);
    EXPECT_EQ(Levels::random, 1);
    EXPECT_EQ(world().time().gameSpeed(), 0);  // left as it was
    EXPECT_EQ(LevelChooser::mode, 1);
}

TEST_F(Routing, ALoadOfAMissingIndexLogsOneLineAndStays) {
    addLevel(9);
    makeGame();
    ASSERT_TRUE(load(9));
    LogCapture log;
    // Index 150 was never registered. Two frames are run to show that the failed load is reported
    // once and not tried again on each frame.
    world().scenes().load(150);
    frames(2);
    EXPECT_EQ(world().scenes().activeIndex(), 9);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("150"), std::string::npos);
}

TEST_F(Routing, MissionsLaneAnswersFromTheEntryOnOnlyInMissionsMode) {
    addLevel(222, "level_harder");
    addLevel(223, "level_harder");
    addMissionStages(2);
    makeGame();
    // Indices 222 and 223 hold both a harder level and a mission stage; the mode at load time
    // decides which one answers.
    Levels::gamamode = 2;
    ASSERT_TRUE(load(222));
    EXPECT_EQ(world().scenes().activeName(), "Level 222");
    Levels::gamamode = 999;
    ASSERT_TRUE(load(222));
    EXPECT_EQ(world().scenes().activeName(), "Mission 1");
    ASSERT_TRUE(load(223));
    EXPECT_EQ(world().scenes().activeName(), "Mission 2");
}

// Next after a classic level: the next one, but past the last classic level random play goes on
// instead of walking into the first harder level.
TEST_F(Routing, NextAfterTheLastClassicLevelDrawsARandomOne) {
    addLevel(167);
    addLevel(168);
    makeGame();
    // After 167 comes 168 as usual. After 168, adding one would give 169, the first harder level,
    // so a random classic scene is drawn and the random flag is set.
    for (auto [scene, random] : {std::pair{167, false}, {168, true}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(load(scene));
        Levels::gamamode = 0;
        Levels::random = 0;
        component<Pause_Menu>("Main Camera").NextLevel();
        auto next = requestedIndex();
        ASSERT_TRUE(next);
        if (random) {
            EXPECT_GE(*next, 9);
            EXPECT_LE(*next, 168);
            EXPECT_EQ(Levels::random, 1);
        } else {
            EXPECT_EQ(*next, 168);
            EXPECT_EQ(Levels::random, 0);
        }
    }
}
