/*
 * Plays many classic levels along fixed routes and checks how each run ends, then checks that no
 * two classic level files hold the same grid. Each table entry becomes a test of its own, named
 * after its level and outcome, which hands the entry to the shared route player. The grid check is
 * separate: it reads the rows of each level file, pads them to a rectangle and reduces them to one
 * key shared by the mirrored and turned forms. A map from key to file name then reveals a repeat.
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

// Classic levels 81 to 160, each won along its route through the real physics and rules. A level
// edited so that its route no longer wins fails here.
namespace {
// An entry holds a level, its route, the expected outcome and, where given, a check on the world
// and a number; nullptr fills the check's place when only the number is needed. Adjacent string
// literals join with nothing between them, so a route split over lines needs a space at the end of
// each piece: without it "11,3" and "11,1" would become "11,311,1". A level may appear twice if
// the outcomes differ, as 99 does with Win and Lose.
const LevelRun kRuns[] = {
    {81,
     "5,1 5,3 7,3 7,1 11,1 11,3 9,3 9,7 11,7 11,5 14,5 14,3 14,5 14,7 15,7 14,7 14,5 11,5 11,7 9,7 9,3 11,3 "
     "11,1 7,1 "
     "7,3 5,3 5,1 1,1 1,3 3,3 3,5 1,5",
     Outcome::Win, [](World&) { EXPECT_EQ(Force::color, 1); }},
    {82, "5,1 5,3 7,3 w150 7,5 5,5 5,7 5,5 11,5 11,7 11,5 9,5 9,3 11,3 11,1 8,1 11,1 11,3 13,3 13,1 15,1",
     Outcome::Win},
    {83, "3,1 3,3 3,5 5,5 5,6 11,6 14,6 15,6 15,5 15,3 j15,2 9,2 7,2 5,2", Outcome::Win},
    {84, "5,2 2,2 w150 2,5 5,5 5,7 7,7 13,7 13,5 14,4 w150", Outcome::Win},
    {85, "j2,2 9,1 7,2 5,2 5,4 13,4 15,4 j15,2 8,7 8,6 11,6 14,6 16,6", Outcome::Win},
    {86, "1,4 1,5 4,5 4,7 9,7 12,7 16,7 16,4 14,4 9,4", Outcome::Win},
    {87, "1,5 7,5 7,3 13,3 13,1 9,1 13,1 13,3 7,3 7,5 5,5 5,7 15,7 15,1", Outcome::Win},
    {88, "3,1 3,3 3,5 3,6 5,6 5,7 11,7 11,6 15,6 15,7 15,5 15,3 13,3 13,2 9,2 9,3 9,5 9,6", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 1); }},
    {89, "7,1 7,3 11,3 11,1 16,1 17,1 17,5 13,5 13,7 12,7 10,7 9,7 9,5", Outcome::Win},
    {90, "5,2 7,2 9,2 9,3 w230 9,5 1,5 1,3 j3,3 15,3 w520 15,5 8,5 8,7 6,7 7,8 8,7 8,5 14,5 14,7 11,7",
     Outcome::Win, [](World&) { EXPECT_EQ(Force::color, 1); }},
    {91, "4,4 7,4 9,4 13,4", Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "Clone"), 0); }},
    {92, "3,3 7,3 7,4 9,4 14,5 13,2 9,4 7,4 4,5", Outcome::Win},
    {93, "3,3 5,2 7,2 9,2 11,2 13,2 15,3 15,4 15,6 8,6", Outcome::Win},
    {94, "3,2 j3,4 10,1 8,5 8,2 11,2 13,2 15,2", Outcome::Win},
    {95, "4,1 2,1 2,3 4,3 4,5 4,3 8,3 8,1 9,1 8,1 8,3 11,3 11,5 w220 11,3 15,3 15,1 15,3 16,3 16,5",
     Outcome::Win},
    {96, "3,1 3,3 3,4 5,4 7,4 9,4 9,5 11,4 13,4 15,4", Outcome::Win},
    {97, "3,4 3,2 5,2 5,3 7,3 9,2 11,2 13,2 15,2 9,2 9,4 11,4 13,4 15,4", Outcome::Win},
    {98, "3,4 5,4 7,4 9,4 9,6 11,6 11,5 13,5 15,4", Outcome::Win},
    {99, "3,2 8,2 11,2 14,2 12,4 6,4 3,4 4,2 8,2 11,2 14,4", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 2); }},
    {99, "3,2 8,2 11,2 14,2 12,2 6,2", Outcome::Lose},
    {100, "3,2 5,2 7,2 9,2 9,3 w130 9,5 5,5 5,7 7,7 w400 5,7 5,5 15,5 15,3 16,2 j13,1 13,8 16,7",
     Outcome::Win},
    {101, "2,1 2,3 3,4 4,3 4,1 8,1 8,3 9,5 9,4 8,3 8,1 16,1 16,3 15,4", Outcome::Win},
    {101, "2,1 2,3 3,4 4,3 4,1 8,1 8,3 9,5 9,4 10,3 10,1", Outcome::Lose},
    {102, "8,2 10,2 14,3 14,5 14,3 10,2 8,2 4,3 4,5 8,6 10,6", Outcome::Win},
    {103, "3,2 6,2 5,1 w450 8,2 11,2 10,1 w450 13,2 16,2 15,3 w450", Outcome::Win},
    {103, "2,3 3,2 6,2 5,1 w450", Outcome::Lose},
    {104, "1,5 9,5 9,3 3,3 15,3 9,3 9,5 w300", Outcome::Win},
    {105, "3,2 7,2 9,2 13,2 15,2 15,3 15,5 9,5 9,7", Outcome::Win},
    {105, "3,3 3,5 9,5 w60", Outcome::Lose},
    {106, "4,1 10,1 13,1 13,3 17,3 15,3 15,5 3,5 3,3 1,3", Outcome::Win},
    {107, "5,2 7,2 j9,2 14,6 10,6 j9,6 3,5 3,3", Outcome::Win},
    {107, "3,3 3,5 j3,6", Outcome::Neither, [](World&) { EXPECT_EQ(Force::color, 1); },
     400},  // refused: green
    {108, "9,5 6,5 6,3 3,3 6,3 6,5 3,5 3,7 3,5 15,5 15,7 15,5 12,5 12,3 15,3", Outcome::Win},
    {109, "1,5 10,5 11,4 11,3 w200 14,3 14,2 w300", Outcome::Win},
    {109, "5,1 8,1 11,2 11,3 w200 14,3 14,2 w300", Outcome::Lose},
    {110, "2,4 3,2 5,2 9,2 j9,3 12,8 w60 12,6 5,6 5,8 7,8 w400 5,8 5,6 15,6 15,5 15,3 15,2", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 2); }},
    {111, "7,1 7,3 1,3 1,5 9,5 9,1 17,1 17,7 13,7 13,5 13,7 17,7 17,5 15,5 15,3 11,3 11,7 5,7", Outcome::Win},
    {112, "2,2 4,2 7,2 7,4 9,3 12,2 12,4 14,3 17,2", Outcome::Win},
    {113, "17,1 17,3 15,3 15,4 15,3 1,3 1,5 9,5", Outcome::Win},
    {113, "17,1 17,3 10,3", Outcome::Lose},
    {114, "5,1 5,2 w10 17,1 17,4 13,4 13,5 w450 1,4 1,7 12,7 12,8 w10 17,7", Outcome::Win},
    {115, "7,1 7,2 7,1 17,1 17,4 13,4 13,5 13,4 1,4 1,7 9,7 9,8", Outcome::Win},
    {115, "7,1 7,2 w400", Outcome::Lose},
    {116, "2,2 j2,5 9,2 7,2 5,2 2,4 4,4 j4,5 15,2", Outcome::Win},
    {116, "2,2 j2,5 9,2 9,4 7,4 5,4 2,4 4,4 j4,5", Outcome::Neither, nullptr, 600},
    {117, "5,2 7,2 11,2 13,2 15,2 15,3 15,5 13,6 11,6 7,6 5,6 3,5 3,3", Outcome::Win},
    {118, "3,1 3,3 3,5 3,6 5,6 7,6 11,6 13,6 15,6 15,5 15,3 15,2 13,2 11,2 9,2 9,1", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 1); }},
    {119, "9,6 5,6 w550 1,6 1,1 5,1 w70 9,1 9,3 w400", Outcome::Win},
    {120, "j4,1 15,1 15,2 15,4 3,4 3,6 5,6 7,6 13,6 13,4 9,4 9,2 9,1", Outcome::Win},
    {121, "8,2 8,4 7,4 12,4 12,6 8,6", Outcome::Win},
    {122, "3,3 3,1 15,1 15,3 12,3 12,5 6,5 6,3", Outcome::Win},
    {123, "4,1 4,2 7,2 11,2 11,1 13,1 15,1 11,1 11,3 11,5 2,5 2,6 5,6 10,5", Outcome::Win},
    {124, "3,2 7,2 9,2 9,3 9,5 5,5 10,5 9,5 9,3 9,2 13,2 15,2", Outcome::Win},
    {124, "3,3 3,5 5,5 w60", Outcome::Lose},
    {125, "5,1 5,2 7,2 9,2 j9,3 17,4 17,6 16,7", Outcome::Win},
    {125, "j3,2 17,4 17,6 16,7", Outcome::Neither, nullptr, 600},
    {126, "4,4 4,7 15,7 15,4 8,4 4,4 4,1 10,1 15,1 15,3", Outcome::Win},
    {126, "4,4 4,1 10,1 15,1 15,4 8,4 4,4 4,7", Outcome::Lose},
    {127, "3,1 8,1 9,2 9,3 11,3 11,1 14,1 17,1 17,2", Outcome::Win},
    {127, "3,1 8,1 9,2 9,3 w400", Outcome::Lose},
    {128, "3,2 3,5 11,5 3,5 3,2 9,2 15,2 15,3 15,1", Outcome::Win},
    {129, "6,1 6,2 14,1 14,2 16,4 14,6 10,4 6,6", Outcome::Win},
    {130, "3,2 5,2 7,2 9,1 9,2 j9,3 7,6 5,6 3,6 1,5 3,5 3,3 5,2 7,2 11,2 13,2 15,3 15,1", Outcome::Win},
    {131, "3,1 6,1 10,1 10,2 w640 10,1 w520 10,2 w320 10,1 w200", Outcome::Win},
    {132, "8,1 5,1 5,3 11,3 11,4 w60 11,3 13,3 13,1 16,1 w600", Outcome::Win},
    {133, "3,2 3,1 7,1 7,2 9,2 12,2 13,3 10,2 7,2 6,2 3,4 7,4 7,2 10,2 12,4", Outcome::Win},
    {133, "3,2 6,2 7,2 9,2 12,2 13,3 10,2 7,2 3,4 7,4 7,2 10,2", Outcome::Lose},
    {134, "3,1 7,1 w200 7,3 6,3 5,3 5,5 4,5 5,5 5,3 7,3 7,1 15,1 w150 15,3 14,3 13,3 13,5 12,5",
     Outcome::Win},
    {135, "3,2 3,5 9,5 9,2 9,5 15,5", Outcome::Win},
    {135, "9,1 9,2 w900", Outcome::Lose},
    {136, "9,4 7,4 w10 1,4 1,6 1,4 1,1 7,1 7,4 11,4 11,1 14,1 17,1 17,6", Outcome::Win},
    {137, "3,1 5,2 7,2 9,1 9,3 10,2 13,2 15,1 15,3 15,5 3,5 3,3 5,2 7,2 11,2 13,2 15,3", Outcome::Win},
    {138, "4,1 j4,2 11,1 13,1 15,1 16,2 j17,2 10,6 12,6 14,6 j16,6 4,5 3,6", Outcome::Win},
    {139, "3,1 j3,2 12,5 3,5 3,3 5,2 7,2 9,2 j9,3 15,2", Outcome::Win},
    {140,
     "3,1 j3,2 9,8 11,8 13,8 15,7 13,7 w120 13,5 7,5 7,3 8,2 9,2 11,2 13,2 15,2 13,3 w290 13,5 5,5 5,7 3,7",
     Outcome::Win},
    {141, "3,2 5,2 7,2 11,2 13,2 15,2 15,3 w270 15,5 7,5 7,7 9,7 w490 7,7 7,5 13,5 13,7 15,7", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 1); }},
    {142,
     "3,1 5,2 7,2 9,1 10,2 11,3 11,5 13,5 13,7 15,7 15,8 13,7 w150 13,5 17,5 17,3 15,1 13,2 11,2 11,3 w270 "
     "11,5 5,5 5,7 3,7",
     Outcome::Win},
    {143, "9,4 9,2 11,1 13,1 17,2 15,2 15,4 15,5 15,7 17,8 13,8 11,8 7,8 5,8 4,8 4,7 4,5 1,4 3,4 3,2 1,1",
     Outcome::Win},
    {144, "5,1 5,8 5,1 11,1 11,8 11,1 15,1 15,8", Outcome::Win},
    {145, "17,1 17,3 w350 17,4 8,4 8,6 8,7 10,7 9,7 9,8", Outcome::Win},
    {146, "9,4 9,2 7,1 11,2 13,2 17,2 15,2 15,4 17,4 15,5 15,7 17,8 13,8 9,8 7,8 4,8 4,7 4,5 1,4 3,4 3,2 1,1",
     Outcome::Win},
    {147,
     "9,4 9,2 11,2 13,2 14,2 16,2 15,2 15,4 14,5 16,5 15,5 15,7 16,8 14,8 13,7 11,7 10,8 8,7 7,7 5,7 2,7",
     Outcome::Win},
    {148, "17,1 17,3 1,3 1,5 17,5 17,7 4,7", Outcome::Win},
    {149, "1,3 1,5 16,5 1,5 1,3 17,3 17,1 12,1 w900", Outcome::Win},
    {150, "3,2 5,2 7,2 11,2 13,2 j15,2 3,8 3,7 w225 3,5 7,5 7,7 9,7 w300 7,7 7,5 13,5 13,7 15,7",
     Outcome::Win, [](World&) { EXPECT_EQ(Force::color, 1); }},
    {151, "4,2 7,2 9,2 12,2 15,4", Outcome::Win},
    {152,
     "3,1 3,2 5,2 7,2 9,1 10,2 11,3 w490 11,5 3,5 3,3 w260 3,5 11,5 11,3 9,3 11,2 13,2 15,1 15,3 w300 15,5 "
     "11,5 11,7 9,7 11,8 13,8 15,7",
     Outcome::Win},
    {153,
     "5,1 5,2 13,2 15,2 15,4 13,4 13,5 11,5 11,4 9,4 9,2 13,2 15,2 15,4 13,4 13,5 4,5 4,7 5,8 9,8 9,5 4,5 "
     "4,7 5,8 "
     "12,8 13,8",
     Outcome::Win},
    {154, "11,2 15,2 13,4 8,4 6,4 6,2 2,2", Outcome::Win},
    {155,
     "9,7 11,7 13,7 17,7 17,8 13,7 13,5 17,5 17,4 15,4 15,2 17,2 15,2 9,2 5,2 5,1 1,1 1,4 3,4 3,7 1,7 1,8 "
     "5,8 "
     "5,7 9,7",
     Outcome::Win},
    {156, "3,2 6,2 8,2 10,2 12,2 14,2 16,2", Outcome::Win, [](World&) { EXPECT_EQ(Force::color, 2); }},
    {157, "9,8 14,8 17,8 17,1 12,1 10,1 9,1 9,4 w600", Outcome::Win},
    {158, "5,1 5,2 5,1 17,1 17,4 11,4 11,5 11,4 1,4 1,7 16,7", Outcome::Win,
     [](World&) { EXPECT_EQ(Force::color, 2); }},
    {158, "5,1 5,2 w200", Outcome::Lose},
    {159, "3,1 8,1 9,2 9,3 11,3 11,1 14,1 15,2 15,3 15,5 15,6 13,6 11,5 10,5 9,6 9,7", Outcome::Win},
    {160, "4,1 5,2 7,2 9,1 11,2 13,2 15,1 15,3 w300 15,5 5,5 5,7 7,8 w80 5,7 5,5 17,5 17,7 15,8",
     Outcome::Win, [](World&) { EXPECT_EQ(Force::color, 1); }},
};

// The fixture adds nothing to TestWithParam: it only gives the suite its name and the parameter
// type that GetParam returns.
class ClassicLateLevel : public ::testing::TestWithParam<LevelRun> {};

// With one test per entry, a level that fails does not keep the others from running, and a single
// level can be picked with a test filter.
TEST_P(ClassicLateLevel, PlaysAlongItsRoute) {
    play(GetParam());
}

// A level's name, with the outcome when the route is one that must not win.
std::string nameOf(const ::testing::TestParamInfo<LevelRun>& info) {
    // Indexed by the numeric value of Outcome, so the order here must follow the enum's values.
    // Another enum value needs a text here too, or the lookup would go past the end of the array.
    const char* suffix[] = {"", "Loses", "Stays"};
    // GoogleTest wants names that are unique within the suite and made of letters and digits.
    // Level and outcome together must therefore be unique in the table: 99 gives Level99 and
    // Level99Loses, but a second winning route for 99 would clash with the first.
    return "Level" + std::to_string(info.param.level) + suffix[static_cast<int>(info.param.outcome)];
}

// Passing nameOf replaces the default numbering, so a full name reads
// Routes/ClassicLateLevel.PlaysAlongItsRoute/Level81 and stays the same when entries are added or
// moved.
INSTANTIATE_TEST_SUITE_P(Routes, ClassicLateLevel, ::testing::ValuesIn(kRuns), nameOf);

using Rows = std::vector<std::string>;

// Collects the lines between the [grid] header and the next header. A file that cannot be opened,
// or that has no such section, yields no rows.
Rows gridRows(const std::filesystem::path& file) {
    std::ifstream in(file);
    Rows rows;
    bool inGrid = false;
    for (std::string line; std::getline(in, line);) {
        // Any line starting with '[' counts as a header and switches collecting on or off, so a
        // grid row must not begin with that character. The rfind call with position 0 is a
        // starts-with test, which lets text follow the header on its line.
        if (!line.empty() && line[0] == '[') {
            inGrid = line.rfind("[grid]", 0) == 0;
            continue;
        }
        // Lines that are empty or hold only spaces are dropped, even between two rows. Leading
        // spaces of other rows are kept, because they decide the column of each cell.
        if (inGrid && line.find_first_not_of(' ') != std::string::npos) rows.push_back(line);
    }
    // Rows may differ in length in the file, but turned takes the width from the first row alone.
    // Padding with spaces makes the grid a rectangle: "ab" above "abcd" becomes "ab  " above
    // "abcd".
    std::size_t width = 0;
    for (auto& r : rows) width = std::max(width, r.size());
    for (auto& r : rows) r.resize(width, ' ');
    return rows;
}

Rows turned(const Rows& g) {  // a quarter turn
    // Width and height swap places: the result has one row for each column of g. The empty case is
    // tested first because g[0] does not exist there.
    Rows out(g.empty() ? 0 : g[0].size(), std::string(g.size(), ' '));
    // The top row becomes the last column, which is a clockwise turn: "ab" over "cd" becomes "ca"
    // over "db". All rows must be as long as the first, or out[c] would go out of range.
    for (std::size_t r = 0; r < g.size(); ++r)
        for (std::size_t c = 0; c < g[r].size(); ++c) out[c][g.size() - 1 - r] = g[r][c];
    return out;
}

// Takes the grid by value, so reversing the rows leaves the caller's copy as it was. Only left and
// right are swapped; combined with the turns in canonical this also covers the upside-down and
// diagonal mirrors.
Rows mirrored(Rows g) {
    for (auto& r : g) std::reverse(r.begin(), r.end());
    return g;
}

// The same grid under any mirror or rotation gives the same key.
Rows canonical(Rows g) {
    Rows best = g;
    // Four turns, each with its mirror image, give the eight forms of a grid, and the smallest in
    // vector order becomes the key. Any of the eight as a start leads through the same set and so
    // to the same minimum: both "ab" and "ba" end as "a" over "b".
    for (int turn = 0; turn < 4; ++turn, g = turned(g)) best = std::min({best, g, mirrored(g)});
    return best;
}

TEST(ClassicLevels, NoTwoGridsAreEqualUpToMirrorAndRotation) {
    // Maps each key to the name of the first file that had it, so that a failure can name both
    // files.
    std::map<Rows, std::string> seen;
    for (auto& entry :
         std::filesystem::directory_iterator(std::string(TINT_SOURCE_ASSETS) + "/levels/classic")) {
        if (entry.path().extension() != ".level") continue;
        // When the key is already present, emplace changes nothing, returns false in fresh and
        // points at the earlier entry. Directory order is unspecified, so either file of an equal
        // pair may be the one reported as the repeat.
        auto [at, fresh] = seen.emplace(canonical(gridRows(entry.path())), entry.path().filename().string());
        EXPECT_TRUE(fresh) << entry.path().filename() << " has the grid of " << at->second;
    }
    // Without a lower bound the test would pass on a folder with no levels in it, having compared
    // nothing. The count is of different grids, not of files.
    EXPECT_GE(seen.size(), 80u);
}
}  // namespace
