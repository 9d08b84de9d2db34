/*
 * Plays a table of routes through the later levels and checks how each one ends, with an optional
 * look at the world afterwards. Every table entry becomes a test of its own: the table feeds the
 * parameterised suite, the single test body hands its entry to play(), and nameOf() derives a
 * readable test name from the level, the expected outcome and the entry's position. The naming
 * reads the same table that supplies the parameters, so the two must stay in step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "objects/Exit.h"
#include "objects/Force.h"
#include "player/Player.h"
#include "route_pilot.h"

using namespace tint;
using namespace route_pilot;

// Routes through classic levels 81 to 160 that prove more than their replays (tests/replays, which
// prove each level won): what a win leaves behind, and routes into traps that must lose or get nowhere.
namespace {
// Many entries work as pairs, where a small change in the route turns the result. Level 98 is won
// by its first route and lost by the second, which differs only by w120 after the first step; for
// level 131 the order of the corners decides. When editing a winning route, look at its losing
// partner too, or the pair stops proving what it was made for. Entries that expect Neither also
// give a final number, so those without a check pass nullptr to keep the positions right. Moving
// entries can rename tests, because nameOf() counts earlier ones.
const LevelRun kRuns[] = {
    {81,
     "5,1 5,3 7,3 7,1 11,1 11,3 9,3 9,7 11,7 11,5 14,5 14,3 14,5 14,7 15,7 14,7 14,5 11,5 11,7 9,7 9,3 11,3 "
     "11,1 7,1 "
     "7,3 5,3 5,1 1,1 1,3 3,3 3,5 1,5",
     Outcome::Win, [](World&) { EXPECT_EQ(Force::color, 1); }},
    {88, "3,1 3,3 3,5 3,6 5,6 5,7 11,7 11,6 15,6 15,7 15,5 15,3 13,3 13,2 9,2 9,3 9,5 9,6", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 1); }},
    {90, "10,1 15,1 15,4 16,4 17,4 17,3 17,4 16,4 15,4 15,1 4,1 4,7 8,7 4,7 4,4 5,4 9,4 9,3", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 1); }},
    {90, "10,1 15,1 15,4 16,4 17,4 16,4 15,4", Outcome::Lose},
    {90, "4,7 8,7", Outcome::Lose},
    {91, "4,4 7,4 9,4 13,4", Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "Clone"), 0); }},
    {98, "3,4 6,4 13,4 7,5 7,6 7,5 15,5 16,5 17,5 17,6", Outcome::Win},
    {98, "3,4 w120 6,4 13,4 7,5 7,6 7,5 15,5 16,5 17,5 17,6", Outcome::Lose},
    {99, "3,2 8,2 11,2 14,2 12,4 6,4 3,4 4,2 8,2 11,2 14,4", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 2); }},
    {99, "3,2 8,2 11,2 14,2 12,2 6,2", Outcome::Lose},
    {100, "5,2 8,2 12,2 11,3 12,2 10,3 10,4 10,5 10,6 13,5 13,4 13,3 12,2", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 2); }},
    {100, "5,2 3,3 8,2", Outcome::Neither, nullptr, 400},
    {100, "5,2 8,2 12,2 11,3 12,2 10,3 10,4 10,5 10,6 10,5 10,4 10,3", Outcome::Lose},
    {101, "2,1 2,3 3,4 4,3 4,1 8,1 8,3 9,5 9,4 10,3 10,1", Outcome::Lose},
    {103, "2,3 3,2 6,2 5,1 w450", Outcome::Lose},
    {105, "3,3 3,5 9,5 w60", Outcome::Lose},
    {107, "3,3 3,5 j3,6", Outcome::Neither, [](World&) { EXPECT_EQ(Force::color, 1); }, 400},
    {109, "5,1 8,1 11,2 11,3 w200 14,3 14,2 w300", Outcome::Lose},
    {110, "1,3 4,3 4,1 5,1 j9,1 11,2 11,1 15,1 15,2 15,3 16,3", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 2); }},
    {110, "3,1 5,1 j9,1", Outcome::Neither, [](World&) { EXPECT_EQ(Force::color, 1); }, 400},
    {110, "1,3 w120 4,3 4,1 5,1 j9,1 11,2 11,1 15,1 15,2", Outcome::Neither, nullptr, 900},
    {113, "17,1 17,3 10,3", Outcome::Lose},
    {115, "9,1 9,2 9,1 17,1 17,5 11,5 11,4 11,5 4,5 4,7 15,7 15,8", Outcome::Win},
    {115, "9,1 9,2 w240 9,1 17,1 17,5 11,5 11,4 11,5 4,5 4,7 15,7 15,8", Outcome::Lose},
    {116, "2,2 j2,5 9,2 9,4 7,4 5,4 2,4 4,4 j4,5", Outcome::Neither, nullptr, 600},
    {118, "3,1 3,3 3,5 3,6 5,6 7,6 11,6 13,6 15,6 15,5 15,3 15,2 13,2 11,2 9,2 9,1", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 1); }},
    {120, "9,2 15,2 10,2 9,2 6,2 6,3 6,4 6,5 8,6 9,6 10,6 13,7 12,6", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 2); }},
    {120, "9,2 15,2 12,2 12,3 12,4 12,5", Outcome::Lose},
    {124, "3,3 3,5 5,5 w60", Outcome::Lose},
    {125, "j3,2 17,4 17,6 16,7", Outcome::Neither, nullptr, 600},
    {126, "4,4 4,1 10,1 15,1 15,4 8,4 4,4 4,7", Outcome::Lose},
    {127, "3,2 6,1 9,2 9,3 12,1 17,2", Outcome::Win},
    {127, "3,1 8,1 9,2 9,3 w400", Outcome::Lose},
    {127, "3,2 w240 6,1 9,2 9,3 12,1 17,2", Outcome::Lose},
    {130, "4,3 4,5 6,5 4,5 4,3 3,1 3,2 5,2 8,3 11,2 14,2 16,3 11,2 j8,2 16,5", Outcome::Win},
    {130, "3,1 3,2 5,2 j8,2 16,5", Outcome::Neither, nullptr, 600},
    {131, "5,1 13,1 13,5 5,5", Outcome::Win},
    {131, "5,1 5,5 13,5", Outcome::Lose},
    {133, "3,2 6,2 7,2 9,2 12,2 13,3 10,2 7,2 3,4 7,4 7,2 10,2", Outcome::Lose},
    {135, "9,1 9,2 w900", Outcome::Lose},
    {141, "3,2 5,2 7,2 11,2 13,2 15,2 15,3 w270 15,5 7,5 7,7 9,7 w490 7,7 7,5 13,5 13,7 15,7", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 1); }},
    {148, "13,1 13,3 4,3 4,5 13,5 13,7 4,7", Outcome::Win},
    {148, "13,1 13,3 4,3 4,5 4,3", Outcome::Lose},
    {148, "13,1 13,3 14,3 13,3 4,3 4,4", Outcome::Lose},
    {149, "5,3 5,5 7,5 5,5 5,3 12,3 13,3 13,1 6,1 12,1", Outcome::Win},
    {149, "12,3 13,3 13,1 6,1 13,1 13,3 5,3 5,5 7,5", Outcome::Lose},
    {150, "5,1 5,6 5,1 10,1 10,6 10,1 15,1 15,6", Outcome::Win, [](World&) { EXPECT_EQ(Force::color, 2); }},
    {150, "10,1 10,6 10,1 5,1 5,6 5,1 15,1 15,4", Outcome::Lose},
    {156, "3,2 6,2 8,2 10,2 12,2 14,2 16,2", Outcome::Win, [](World&) { EXPECT_EQ(Force::color, 2); }},
    {157, "1,2 1,5 3,5 5,5 5,6 13,6 w80 15,6 15,2 13,2 6,2", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 2); }},
    {157, "4,2 6,2 13,2 15,2 15,6 13,6", Outcome::Lose},
    {157, "1,1 1,5 3,5 5,5 5,6 12,6", Outcome::Lose},
    {158, "4,4 5,4 4,4 4,8 10,8 10,1 16,1 16,4 17,4 16,4 16,8 15,8", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 2); }},
    {158, "4,4 5,4 w240 4,4 4,8 10,8 10,1 16,1 16,4 17,4 16,4 16,8 15,8", Outcome::Lose},
    {158, "4,4 5,4 4,4 4,6 10,6 10,1", Outcome::Lose},
    {160, "3,1 5,2 9,1 11,2 16,1 15,3 w180 15,4 15,5 17,5 17,7 12,7 11,7 11,6 10,6 6,6 5,6 4,6", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 1); }},
    {160, "2,3 3,1 5,2 9,1 11,2 16,1 15,3 w150 15,4 15,5 17,5 17,7 12,7 11,7 11,6 10,6 6,6 5,6 4,6",
     Outcome::Lose},
    {160, "3,1 5,2 9,1 j8,3 8,6", Outcome::Neither, nullptr, 600},
};

// Adds nothing to the base class and exists to carry the table entry. With one test per route, a
// failure names its route and the others still run and can be selected singly.
class ClassicLateLevel : public ::testing::TestWithParam<LevelRun> {};

TEST_P(ClassicLateLevel, PlaysAlongItsRoute) {
    play(GetParam());
}

// A level's name, with the outcome when the route is one that must not win, and a number from the
// second route of the same level and outcome on.
std::string nameOf(const ::testing::TestParamInfo<LevelRun>& info) {
    // Indexed by the numeric value of the outcome, so the order here has to follow the enumerators
    // of Outcome. A new enumerator needs an entry too, otherwise the lookup reads past the end of
    // the array.
    const char* suffix[] = {"", "Loses", "Stays"};
    std::string name =
        "Level" + std::to_string(info.param.level) + suffix[static_cast<int>(info.param.outcome)];
    // Looks only at entries before this one. info.index can serve as a position in kRuns because
    // ValuesIn() below hands out the same array in the same order.
    auto same = std::count_if(kRuns, kRuns + info.index, [&](const LevelRun& run) {
        return run.level == info.param.level && run.outcome == info.param.outcome;
    });
    // Names within the suite must be unique. Level 90 has one winning and two losing routes, which
    // become Level90, Level90Loses and Level90Loses2: the last finds one earlier match and so gets
    // 1 + 1.
    return same ? name + std::to_string(same + 1) : name;
}

// The full names read like Routes/ClassicLateLevel.PlaysAlongItsRoute/Level90Loses2, which is the
// form a test filter has to match.
INSTANTIATE_TEST_SUITE_P(Routes, ClassicLateLevel, ::testing::ValuesIn(kRuns), nameOf);

}  // namespace
