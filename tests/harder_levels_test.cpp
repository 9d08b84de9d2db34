#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "flow/MenuMissions.h"
#include "flow/MissionsPlay.h"
#include "flow/SceneList.h"
#include "monsters/FollowPath.h"
#include "objects/Force.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "player/Player.h"
#include "tests/route_pilot.h"
#include "tests/steering.h"

using namespace tint;

// Every missions stage and harder level, won headless with the real physics and rules by a route:
// grid cells "c,r" the joystick steers to one after the other, "wNN" stands still for NN frames,
// "jc,r" walks into the portal on that cell until the jump carries the character away. A level that
// can no longer be won by its route fails here. ROUTE_DEBUG=1 prints the character and the
// followers twice a second (ROUTE_DEBUG=N: every N frames), for tuning a route.
namespace {

using route_pilot::gridOfFile;
using route_pilot::RouteDriver;
using route_pilot::RouteRecording;

void traceColours(World& world, int frame, const RouteDriver& driver) {
    std::printf("%5d step %zu colour %d pill %d:", frame, driver.step(), static_cast<int>(Force::color),
                static_cast<int>(Player::DoorColor));
    for (auto& o : world.objects()) {
        if (!o->activeInTree() || (o->tag() != "Player" && !o->find<FollowPath>())) continue;
        Vec3 p = o->transform().position();
        std::printf(" %s(%.1f,%.1f)", o->tag().c_str(), p.x, p.y);
    }
    std::printf("\n");
}

struct Row {
    int number;
    const char* route;
};

// ROUTE_ONLY=N plays only row N, for tuning one route.
bool wanted(const Row& row) {
    const char* only = std::getenv("ROUTE_ONLY");
    return !only || std::atoi(only) == row.number;
}

std::string levelFile(const char* folder, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s/%02d.level", folder, number);
    return name;
}

// Steers the route until `won` says so, the character is gone or the frames run out; returns the
// frames played.
template <class Won>
int drive(HeadlessGame& game, const std::string& file, const char* route, Won won, int frames) {
    World& world = game.world();
    RouteDriver driver(gridOfFile(file), route);
    RouteRecording recording(file);
    int frame = 0;
    for (; frame < frames && !won() && world.firstTagged("Player"); ++frame) {
        Vec2 deflection = driver.steer(world);
        recording.steer(game.framesRun(), deflection);
        steerOneFrame(game, deflection);
        if (const char* debug = std::getenv("ROUTE_DEBUG"))
            if (frame % std::max(std::atoi(debug) > 1 ? std::atoi(debug) : 30, 1) == 0)
                traceColours(world, frame, driver);
    }
    if (std::getenv("ROUTE_DEBUG")) std::printf("%s: %d frames\n", file.c_str(), frame);
    if (won() && world.firstTagged("Player")) {
        game.run(60);  // the win plays out, as a replay's run does
        recording.save(game.framesRun());
    }
    EXPECT_TRUE(won()) << "not won";
    EXPECT_TRUE(driver.atLastStep()) << "won before the route's end";
    return frame;
}

// A stage is short: won well inside the 75 s clock, with the lives untouched.
void playStage(const Row& row) {
    const std::string file = levelFile("missions", row.number);
    SCOPED_TRACE(file + ", route " + row.route);
    HeadlessGame game({});
    Levels::gamamode = SceneList::kMissionsMode;
    MissionsPlay::etap = row.number;
    game.prefs().setInt("lives", MenuMissions::kStageLives);
    game.prefs().setFloat("timeLeft", MenuMissions::kStageSeconds);
    ASSERT_TRUE(game.loadScene(SceneList::missionsEntry() + row.number - 1));
    ASSERT_EQ(game.world().scenes().activeName(), "Mission " + std::to_string(row.number));
    int frames = drive(
        game, file, row.route, [&] { return MissionsPlay::etap > row.number; }, 60 * 60);
    EXPECT_LE(frames, 45 * 60) << "too long for a stage";
    EXPECT_EQ(MissionsPlay::lifes, MenuMissions::kStageLives);
}

// A harder level played at its series' frontier: the win moves the frontier on by one.
void playHarder(int series, const Row& row) {
    const std::string folder = "harder" + std::to_string(series);
    const std::string file = levelFile(folder.c_str(), row.number);
    SCOPED_TRACE(file + ", route " + row.route);
    HeadlessGame game({});
    int* frontier = SceneList::harderFrontier(series);
    Levels::gamamode = series;
    Levels::level = 5 * row.number + 1;  // classic level 5k won opens harder level k
    LevelChooser::mode = 0;
    *frontier = row.number;
    ASSERT_TRUE(game.loadScene(SceneList::harderScene(series, row.number)));
    drive(
        game, file, row.route, [&] { return *frontier > row.number; }, 120 * 60);
}

// A route into a level's trap: the character is lost (or, with `stuck`, cannot get on) and the
// frontier stays.
void loseHarder(int series, const Row& row, bool stuck = false) {
    const std::string file = levelFile(("harder" + std::to_string(series)).c_str(), row.number);
    SCOPED_TRACE(file + ", trap route " + row.route);
    HeadlessGame game({});
    int* frontier = SceneList::harderFrontier(series);
    Levels::gamamode = series;
    Levels::level = 5 * row.number + 1;  // classic level 5k won opens harder level k
    *frontier = row.number;
    ASSERT_TRUE(game.loadScene(SceneList::harderScene(series, row.number)));
    World& world = game.world();
    RouteDriver driver(gridOfFile(file), row.route);
    for (int frame = 0; frame < 60 * 60 && world.firstTagged("Player"); ++frame)
        steerOneFrame(game, driver.steer(world));
    if (!stuck) {
        EXPECT_EQ(world.firstTagged("Player"), nullptr) << "not lost";
    }
    EXPECT_EQ(*frontier, row.number);
}

// clang-format off
// Stages without a row here are proven by their replays alone (tests/replays/missions).
const Row kStages[] = {
    {1, "6,1 6,3 3,3 6,3 6,1 1,1 1,5 9,5 9,3 17,3 17,1"},
    {2, "8,4 8,1 1,1 1,6 17,6 17,1 9,1 9,4 12,4"},
    {3, "1,5 1,1 6,1 6,3 4,3 4,5 12,5 12,3 8,3 8,1 14,1 16,1 16,5 17,5"},
    {4, "1,3 17,3 17,1 9,1"},
    {7, "1,3 j5,1 17,1"},
    {9, "1,3 1,1 17,1"},
    {11, "5,1 5,3 7,3 7,1 11,1 11,3 9,3 11,3 11,1 17,1"},
    {12, "7,1 17,1"},
    {15, "1,3 j4,1 11,1 j8,3 17,1"},
    {17, "1,3 w300 6,3 w1 10,3 w900"},
    {18, "4,1 4,3 6,3 6,1 10,1 6,1 6,3 13,3 17,3 17,1"},
    {20, "1,3 1,1 11,1 11,3 10,3 17,3 17,1"},
    {21, "15,1 15,3 1,3"},
    {25, "1,3 1,1 8,1 5,1 5,3 j8,3 17,1"},
    {26, "3,1 9,1 13,1 13,3 14,3 13,3 13,1 17,1"},
    {27, "3,1 9,1 w60 9,3 12,3 12,1 17,1"},
    {29, "j4,1 10,1 12,2 17,2 17,1"},
    {30, "1,3 1,1 7,1 5,1 5,3 j7,3 9,3 13,3 9,3 9,1 17,1"},
};
// clang-format on

// Series 1: timing against followers.
// clang-format off
const Row kHarder1[] = {
    {1, "1,5 1,3 17,3 17,1 11,1 w600"},
    {2, "15,4 w390 17,4 17,1 9,1 17,1 17,7 1,7 1,1"},
    {3, "10,1 17,1 17,3 7,3 1,3 1,5 17,5"},
    {4, "17,1 17,4 15,4 w125 1,4"},
    {5, "1,3 1,5 6,5 w70 9,5 17,5 17,3 17,1 9,1"},
    {6, "3,3 3,1 w470 3,3 7,3 7,1 w30 7,3 11,3 11,1 w248 11,3 15,3 15,1"},
    {7, "8,1 8,3 8,1 17,1 17,6 14,6 14,3 14,6 9,6 9,5"},
    {8, "9,7 w116 9,5 7,5 7,1 11,1 11,3 w30 13,3 11,3 11,5 7,5 7,3 5,3 5,5 4,5 5,5 w93 1,5 1,1 5,1 5,3 7,3"},
    {9, "13,1 13,2 13,1 16,1 16,5 11,5 11,4 11,5 4,5 4,1 8,1 8,2 8,1 16,1 16,5 11,5 11,4"},
    {10, "1,1 w47 4,1 w14 2,1 w35 1,1 w12 1,4 w40 7,4 7,3 5,3 5,1 17,1 13,1 13,3 11,3 11,4"},
    {11, "1,1 w10 1,4 w12 11,4 w5 11,7 11,4 12,4 w83 7,4 7,1 7,4 9,4 w14 17,4"},
    {12, "1,3 1,1 w80 9,1 1,1 1,5 9,5"},
    {13, "1,5 16,5"},
    {14, "9,1 w210 9,7 17,7"},
    {15, "15,3 w1 17,5 w170 9,5 w235 1,5 1,3 w275 1,1 9,1"},
    {16, "10,1 15,1 14,1 17,1 14,1 14,2 w52 14,1 w11 10,1 10,2 w65 10,1 4,1 4,6 7,6 7,5 7,6 17,6"},
    {17, "1,5 w90 9,5 9,3 9,1 9,3 w90 9,1 17,1 17,5"},
    {18, "5,1 1,1 1,5 1,3 9,3 7,3 7,1 13,1 17,1 17,5"},
    {19, "16,1 15,1 16,1 w40 13,1 15,1 13,1 14,1 11,1 w11 5,1 5,4 6,4 w25 5,4 5,7 4,7"},
    {20, "17,4 17,7 1,7 1,4 w92 1,1 17,1 17,4 15,4 15,3 9,3 9,4"},
    {21, "10,4 w44 10,6 w15 10,7 4,7 4,1 10,1 10,7 4,7 4,4 14,4"},
    {22, "2,4 w68 10,4 w5 10,1 11,1 10,1 w60 10,7 w47 10,1 11,1 10,1 w31 10,7 w18 10,5 w11 10,1 10,2 w44 10,3 w12 10,7 10,1"},
    {23, "5,1 1,1 1,5 17,5 w400"},
    {24, "8,3 8,5 6,5 6,4 6,5 3,5 3,1 8,1 8,3 10,3 10,1 15,1 15,5 12,5 12,4 12,5 10,5 10,3 8,3 8,1 5,1 5,2 5,1 8,1 8,3 10,3 10,1 13,1 13,3"},
    {25, "9,3 w84 17,3 w3 17,5 w32 1,5 1,1 14,1"},
    {26, "1,1 w19 2,1 w69 4,1 w39 11,1 w42 9,1 9,4 w8 13,4 13,7 w6 7,7 13,7 13,4"},
    {27, "9,3 5,3 5,5 1,5 1,3 1,1 5,1 5,3 13,3 13,1 17,1 17,3 17,5 13,5 13,3 9,3 9,7 17,7"},
};
// clang-format on

// Series 2: colour and pill puzzles, each won by defeating the pink monster.
// clang-format off
const Row kHarder2[] = {
    {1, "8,1 8,3 8,1 10,1 10,3 10,1 17,1 17,4 1,4"},
    {2, "1,6 11,6 11,4 8,4"},
    {3, "1,3 1,1 9,1 9,4 6,4"},
    {4, "9,2 5,2 5,5 7,5"},
    {5, "8,2 j10,3 8,5"},
    {6, "1,4 7,4 7,3 9,3"},
    {7, "2,2 j6,3 9,3 9,5"},
    {8, "9,2 3,2 3,6 8,6"},
    {9, "2,5 2,2 j6,2 10,3 10,4"},
    {10, "3,4 3,2 7,2 10,2"},
    {11, "3,2 3,6 4,5 6,5"},
    {12, "5,3 5,1 3,1 3,3 j11,3 15,5 15,4"},
    {13, "6,5 6,2 6,6 9,7 11,7"},
    {14, "3,1 3,2 5,2 7,2 9,2 10,2 10,3 10,5 10,6 9,6 7,6 7,5 6,5 6,3 6,2 5,2 3,2 2,2 2,3 2,5 3,5 3,6 5,6 6,6 6,5 6,3 7,3 7,2 9,2 11,2 13,2 14,2 14,1 14,3 14,5 14,7"},
    {15, "3,1 3,2 5,2 6,2 5,2 3,2 2,2 2,4 3,4 3,5 5,5 5,4 7,4 7,5 9,5 10,5 10,7 10,8 9,8 7,8 7,7 6,7 w25 6,5 7,5 9,5 10,5 10,4 10,2 10,1 9,1 9,2 7,2 5,2 3,2 2,2 2,4 2,5 3,5 5,5"},
    {16, "3,1 3,2 5,2 5,3 6,3 6,5 5,5 5,6 3,6 3,5 2,5 2,3 3,3 3,2 5,2 5,3 6,3 6,5 7,5 7,6 9,6 12,6 12,5 14,5 14,3 14,2 16,2 17,2 17,3 17,5 17,6 16,6 14,6"},
    {17, "3,1 3,2 5,2 6,2 5,2 3,2 2,2 2,3 2,5 3,5 3,6 5,6 7,6 9,6 10,6 10,5 10,3 11,3 11,2 13,2 14,2 14,3 14,5 15,5 15,7 15,6 13,6 11,6 11,5 10,5 10,3 11,3 11,2 13,2 17,2"},
    {18, "4,1 4,2 6,2 6,1 9,1 9,2 11,2 14,2 14,1 12,1 12,3 12,2 11,2 9,2 7,2 8,2 8,3 8,5 6,5 6,6 4,6 4,5 1,5 3,5 3,3 4,3 4,2 6,2 8,2 8,3 8,5 8,6 9,6 11,6 14,6 16,6"},
    {19, "2,1 2,3 2,5 3,5 3,6 7,6 9,6 11,6 13,6 13,5 13,3 14,3 14,2 11,2 9,2 5,2 3,2 2,2 2,3 2,5 3,5 3,6 7,6 9,6 11,6 17,6"},
    {20, "3,1 3,2 5,2 5,3 6,3 6,5 7,5 7,6 9,6 11,6 13,6 14,6 14,5 14,3 14,2 10,2 10,3 10,5 9,5 9,6 7,6 7,5 6,5 6,3 6,2 6,3 6,5 7,5 7,6 9,6 11,6 13,6 15,6 17,6 17,3"},
    {21, "2,1 2,5 3,5 3,6 15,6 15,2 10,2 10,4 j10,5 10,2 2,2 2,5 3,5 3,6 10,6 10,7 11,7 11,6 17,6"},
    {22, "5,1 5,2 9,2 9,3 9,5 5,5 5,7 8,7 8,6 11,6 w40 13,6 13,5 15,5 15,3 16,3 16,2 15,2 11,2 9,2 9,3 9,5 11,5 11,6 13,6 15,6"},
    {23, "3,1 3,5 8,5 8,8 w104 16,8 16,4 15,4 16,4 16,1 7,1 7,2 8,2 8,8 15,8 15,7"},
    {24, "3,1 3,2 6,2 6,5 9,5 9,6 11,6 11,5 13,5 13,6 15,6 15,7 16,7 j16,6 15,2 6,2 6,5 5,5 5,6 3,6 3,5 2,5 2,3 3,3 3,2 6,2 6,5 7,5 7,6 11,6"},
    {25, "2,1 2,5 4,5 4,6 14,6 14,1 11,1 11,3 11,2 7,2 8,2 8,5 12,5 12,6 14,6 14,3 15,3"},
    {26, "3,1 3,2 6,2 6,3 8,3 8,5 14,5 14,2 7,2 8,2 8,5 10,5 10,8 3,8 3,7 2,7 2,5 10,5 10,7 14,7"},
    {27, "3,1 3,2 5,2 5,3 6,3 6,5 7,5 7,6 11,6 j12,6 15,2 15,3 15,2 10,2 10,3 10,2 2,2 2,5 3,5 3,6 12,6 12,7 15,7"},
};
// clang-format on

// Series 3: everything together.
// clang-format off
const Row kHarder3[] = {
    {1, "8,5 8,4 w200 8,1 12,1 12,4 w300 12,1 4,1 4,4 4,1 17,1"},
    {2, "1,3 9,3 9,5 9,3 10,3 10,1 17,1"},
    {3, "9,3 9,1 10,1 9,1 w120 9,3 16,3"},
    {4, "5,3 5,1 6,1 w400 7,1 7,3 13,3 13,1 11,1 11,3 16,3"},
    {5, "9,1 9,5 15,5"},
    {6, "10,3 w12 17,3"},
    {7, "10,3 w18 10,1 10,3 17,3"},
    {8, "3,3 w1 16,3"},
    {9, "2,3 2,4 2,3 6,3 w1 j9,3 17,3"},
    {10, "12,3 w54 15,3 15,4 17,4 17,1 1,1 1,7 1,1 17,1 17,7 17,4 7,4 7,5"},
    {11, "1,3 w15 7,3 7,1 7,3 3,3 3,1 3,3 2,3 2,5 14,5 14,3 11,3 11,1 11,3 17,3 17,1"},
    {12, "9,3 w37 12,3 w14 13,3 w26 17,3"},
    {13, "10,2 10,1 10,2 17,2 17,4 8,4"},
    {14, "1,4 2,4 2,3 2,4 5,4 w60 8,4 w50 17,4"},
    {15, "4,3 j5,3 w1 10,3 j11,3 15,3"},
    {16, "15,4 w390 17,4 17,1 9,1 17,1 17,7 1,7 1,1"},
    {17, "1,4 3,4 3,1 3,4 4,4 4,6 14,6 14,4 11,4 11,1 11,4 15,4 15,2"},
    {18, "1,5 1,1 5,1 5,3 6,3 4,3 5,3 5,1 11,1 11,3 12,3 10,3 11,3 11,1 17,1 17,5 13,5 13,7 11,7 10,6"},
    {19, "5,4 5,7 7,7 w18 11,7 w69 13,7 w15 15,7 w75 13,7 13,1 5,1 5,4 3,4 3,3 2,3 2,1 1,1 2,1 2,3 3,3 3,4 5,4 5,1 9,1 9,7 17,7"},
    {20, "2,4 w87 4,4 4,7 4,4 6,4 6,7 6,4 11,4 11,1 11,4 13,4 w27 13,7 15,7 15,4 13,4 13,1"},
    {21, "2,4 w33 5,4 5,7 5,1 12,1 12,4 17,4 17,7 16,3"},
    {22, "5,4 5,3 8,3 8,1 1,1 1,7 8,7 8,4 j10,4 17,4 w40 17,7 11,7 11,4 14,4"},
    {23, "1,1 w15 17,1 17,7 w40 1,7 1,4 12,4"},
    {24, "1,7 1,6 w87 1,1 5,1 5,3 7,3 7,1 13,1 13,3 15,3 15,1 13,1 13,3 15,3 15,1 17,1 w45 17,7 11,7 11,6"},
    {25, "3,4 3,7 5,7 5,1 3,1 w84 1,1 8,1 8,4 j10,4 17,4 w40 17,7 14,7 14,5"},
    {26, "1,1 2,1 1,1 1,6 3,6 3,4 5,4 j5,1 8,7 w40 9,7 9,3 9,4 11,4 j11,7 13,1 w35 13,7 15,7 15,4 16,4 16,3"},
    {27, "9,4 9,1 1,1 1,4 4,4 1,4 1,1 17,1 17,7 17,4 13,4"},
};
// clang-format on

}  // namespace

TEST(MissionsStages, EveryStageIsWonByItsRoute) {
    for (const Row& row : kStages)
        if (wanted(row)) playStage(row);
}

TEST(HarderSeries, EachHasTwentySevenLevelsWithARoute) {
    EXPECT_EQ(std::size(kHarder1), 27u);
    EXPECT_EQ(std::size(kHarder2), 27u);
    EXPECT_EQ(std::size(kHarder3), 27u);
    HeadlessGame game({});
    for (int series : {1, 2, 3})
        for (int n = 1; n <= 27; ++n) {
            SCOPED_TRACE(levelFile(("harder" + std::to_string(series)).c_str(), n));
            EXPECT_TRUE(game.loadScene(SceneList::harderScene(series, n)));
        }
}

TEST(MissionsStages, TheLaneHoldsThirtyStages) {
    HeadlessGame game({});
    Levels::gamamode = SceneList::kMissionsMode;
    EXPECT_TRUE(SceneList::hasNextStage(game.world().scenes(), SceneList::missionsEntry() + 28));
    EXPECT_FALSE(SceneList::hasNextStage(game.world().scenes(), SceneList::missionsEntry() + 29));
}

TEST(HarderSeries1, EveryLevelIsWonByItsRoute) {
    for (const Row& row : kHarder1)
        if (wanted(row)) playHarder(1, row);
}

// The obvious moves of three timing puzzles lose: meeting a pair of minions head on (the red one
// comes first), going back through the door just taken (it now gives the colour the character
// has), and going straight for the racer of the last level while it still holds the keys.
TEST(HarderSeries1, TheTrapsLose) {
    loseHarder(1, {8, "9,5 11,5 11,3 w115 12,3 w600"});
    loseHarder(1, {21, "10,6 10,4"});
    loseHarder(1, {27, "9,3 9,7 4,7"});
}

TEST(HarderSeries2, EveryLevelIsWonByDefeatingThePinkMonster) {
    for (const Row& row : kHarder2)
        if (wanted(row)) playHarder(2, row);
}

// The obvious moves of a few puzzles lose: the short way round the ring (a second green door while
// green), the near door to the green eyes (the green one), the red door straight down to the red
// eyes, the green door straight to the green eyes that still hold the key, both pills on the short
// way over the top (they undo each other), the green door down from the red portal's room (the
// character is green already), the short way round the ring of four rooms (down for the key, it
// meets the green eyes green), the red door before the red portal without the pill (the portal
// refuses red, and the door back kills), the half-wall crossed before the pill (the key room's only
// door then leaves the character green), the pill before both red doors, the near green door to the
// red eyes after the key room's pill (it now gives red to a red character), the key below the start
// first (from there no round reaches the monster in the right colour), the left rooms before the
// pill (the half-wall closes behind and every way on ends in a door of the character's own colour),
// and in the last level the green book's room entered green by the half-wall (the book kills).
TEST(HarderSeries2, TheTrapsLose) {
    loseHarder(2, {2, "6,1 11,1 11,4"});
    loseHarder(2, {3, "1,3 1,1 5,1 5,4 4,4"});
    loseHarder(2, {4, "5,2 5,5 7,5"});
    loseHarder(2, {5, "4,6 8,6"});
    loseHarder(2, {6, "7,1 7,3 9,3"});
    loseHarder(2, {7, "2,2 j6,3 11,3 11,5"});
    loseHarder(2, {8, "3,6 8,6"});
    loseHarder(2, {9, "2,2 6,2 3,2"});
    loseHarder(2, {10, "4,2 7,2 10,2"});
    loseHarder(2, {11, "4,2 3,2 3,5 6,5"});
    loseHarder(2, {13, "6,5 6,2 6,5 9,5 11,5"});
    loseHarder(2, {14, "2,3 2,5 3,5 3,6 6,6 6,5 6,2 3,2"});
    loseHarder(2, {17, "2,3 2,5 3,5 3,6 5,6 7,6 9,6 10,6 10,5 10,3 11,3 11,2 13,2 14,2 14,3 14,5 14,6 15,6 15,7 15,6 17,6 17,3"});
    loseHarder(2, {27, "3,1 3,2 6,2 9,2 10,3 10,2 13,2 15,2 15,3"});
}

TEST(HarderSeries3, EveryLevelIsWonByItsRoute) {
    for (const Row& row : kHarder3)
        if (wanted(row)) playHarder(3, row);
}
