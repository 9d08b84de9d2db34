#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "solver/LevelModel.h"
#include "solver/LevelRun.h"
#include "solver/Planner.h"
#include "solver/Solver.h"

// The solver on small levels of its own: it wins what can be won (its script replayed from a fresh
// start wins again) and names the reason for what cannot.
namespace {
const char* kLegend[] = {"# = wall  runs",
                         "P = player",
                         "k = key",
                         "s = sweet",
                         "g = green_door",
                         "E = exit_white  Exit.keyStart=1",
                         "F = exit_white  Exit.keyStart=2",
                         "X = exit_white",
                         "r = red_door",
                         "b = book_green",
                         "G = stena_book_green",
                         "c = clone",
                         "h = hole",
                         "B = blue_wall",
                         "* = pink_win",
                         "y = portal_green1",
                         "Y = portal_green2",
                         "q = ghost_portal_blue1",
                         "Q = ghost_portal_blue2"};

// The entries of kLegend that the level's grid uses (an unused one is an error).
std::string legendFor(const std::string& level) {
    std::string grid;
    std::istringstream lines(level);
    bool inGrid = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '[')
            inGrid = line == "[grid]";
        else if (inGrid)
            grid += line;
    }
    std::string legend = "\n[legend]\n";
    for (const char* entry : kLegend)
        if (grid.find(entry[0]) != std::string::npos) legend += std::string(entry) + "\n";
    return legend;
}

class SolverLevels : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tint-solve-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(const std::string& text) {
        std::filesystem::path file = folder / "test.level";
        std::ofstream(file) << text;
        return file;
    }
    Solver::Report solve(const std::string& level) {
        return Solver::solve({write(level + legendFor(level)), std::nullopt}, {});
    }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(SolverLevels, WinsThroughTheRealGameAndItsScriptWinsAgain) {
    Solver::Report r = solve("[grid]\n#######\n#P.k.E#\n#######\n");
    ASSERT_TRUE(r.won) << r.reason;
    EXPECT_TRUE(r.mechanics.count("key") && r.mechanics.count("exit"));
    EXPECT_GE(r.routeCells, 4);
    EXPECT_GT(r.gameSeconds, 0.5);
    EXPECT_GT(r.statesSearched, 0);
    std::string why;
    EXPECT_TRUE(Solver::replay({folder / "test.level", std::nullopt}, {}, r.script, &why)) << why;
    EXPECT_NE(r.script.find(" joystick "), std::string::npos);
}

// Every subset of twenty-five candies is too many states: the plan goes from candy to candy.
TEST_F(SolverLevels, ALevelTooBigToSearchWholeIsWonStepByStep) {
    Solver::Report r = solve(
        "[level]\ngoal = candies 20\n[grid]\n###################\n#Ps.s.s.s.s.s.s.s.#\n#.#.#.#.#.#.#.#.#.#\n"
        "#s.s.s.s.s.s.s.s.s#\n#.#.#.#.#.#.#.#.#.#\n#.s.s.s.s.s.s.s.s.#\n###################\n");
    ASSERT_TRUE(r.won) << r.reason;
    EXPECT_GT(r.statesSearched, Planner::kStateLimit);
}

TEST_F(SolverLevels, ALevelOfTheBuildListIsPlayedByItsIndex) {
    Solver::Report byIndex = Solver::solve({{}, 11}, {});  // classic level 3
    ASSERT_TRUE(byIndex.won) << byIndex.reason;
    EXPECT_EQ(byIndex.level, "scene 11 \"Level 3\"");
    Solver::Report byFile = Solver::solve(
        {std::filesystem::path(TINT_SOURCE_ASSETS) / "levels/classic/003.level", std::nullopt}, {});
    EXPECT_EQ(byFile.level, "levels/classic/003.level, scene 11 \"Level 3\"");
    EXPECT_EQ(byFile.script.substr(byFile.script.find('\n')),
              byIndex.script.substr(byIndex.script.find('\n')));
}

TEST_F(SolverLevels, NamesWhyALevelCannotBeWon) {
    struct Case {
        const char* level;
        const char* reason;
    } cases[] = {
        {"[level]\ngoal = 1 5\n[grid]\n#######\n#P.s.s#\n#######\n",
         "test.level:2:10: the goal asks for 5 candies but the level has 2"},
        {"[grid]\n#######\n#P.k.F#\n#######\n", "the exit has 2 locks closed but the level offers 1 key(s)"},
        {"[grid]\n#######\n#P.k..#\n#######\n", "the level has no exit"},
        // The key lies behind a green door: the way back through it, green, is fatal.
        {"[grid]\n#########\n#E.P.g.k#\n#########\n", "every way passes a door in the character's colour"},
        {"[grid]\n#######\n#P.#.X#\n#######\n", "no route to the exit: walls close it off"},
        {"[grid]\n#######\n#P.E#k#\n#######\n", "walls keep a key out of reach (the one at 2,0)"},
        // Named where the game placed it, not at the centre of the cell it falls in.
        {"[grid]\n#######\n#P.E#.#\n#######\n[objects]\nkey at 2.3,0.2\n",
         "walls keep a key out of reach (the one at 2.3,0.2)"},
        // Green from the door, the character cannot take the green portal: colour, not walls.
        {"[grid]\n##########\n#P.g.y#YX#\n##########\n",
         "the way to it goes through a portal, and a green or red portal does not carry a character of its own "
         "colour"},
        {"[grid]\n#######\n#..k.E#\n#######\n", "the level has no character (tag \"Player\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Solver::Report r = solve(c.level);
        EXPECT_FALSE(r.won);
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
        EXPECT_TRUE(r.script.empty());
    }
}

TEST_F(SolverLevels, TheCommandPrintsTheScriptAndExitsNonZeroWithTheReason) {
    std::filesystem::path out = folder / "out.txt", err = folder / "err.txt";
    auto run = [&](const std::string& level) {
        std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + TINT_BINARY +
                              " --solve " + write(level + legendFor(level)).string() + " >" + out.string() +
                              " 2>" + err.string();
        return WEXITSTATUS(std::system(command.c_str()));
    };
    auto text = [](const std::filesystem::path& f) {
        std::stringstream s;
        s << std::ifstream(f).rdbuf();
        return s.str();
    };
    ASSERT_EQ(run("[grid]\n#####\n#P.X#\n#####\n[level]\ngoal = 0 0\n"), 0) << text(err);
    EXPECT_NE(text(out).find("quit"), std::string::npos);
    EXPECT_NE(text(err).find("route: "), std::string::npos);
    EXPECT_NE(text(err).find("mechanics used: exit"), std::string::npos);
    EXPECT_EQ(run("[grid]\n#####\n#P#X#\n#####\n"), 1);
    EXPECT_EQ(text(out), "");
    EXPECT_NE(text(err).find("cannot win"), std::string::npos);
}

// Levels won only by reading the rules as the game plays them: the book's colour set on the first
// frame, a creature waited for halfway, a clone already picked up, a racer caught before its star
// (also after a ghost portal's jump, past a guard that sets off as the race starts, and on a way
// longer than the creatures' forecast), a key or a clone in a guarded dead end.
TEST_F(SolverLevels, WinsWhatTimingAndTheRulesAsPlayedDecide) {
    struct Case {
        const char* what;
        const char* level;
    } cases[] = {
        // Through the green door the character would be green at the green book: the long way.
        {"book colour", "[grid]\n###########\n#P.g..#.GX#\n#.###.#.###\n#.....b...#\n###########\n"},
        // Red from the door on, two red minions cross the corridor out of step: wait before each.
        {"waits on the way",
         "[grid]\n############\n####.##.####\n####.##.####\n#Pr.......X#\n####.##.####\n####.##.####\n"
         "############\n[paths]\none = linear cells (4,1) (4,5)\ntwo = linear cells (7,5) (7,1)\n"
         "[objects]\nminion_red at cell 4,1 FollowPath.MyPath=\"one\"\n"
         "minion_red at cell 7,5 FollowPath.MyPath=\"two\" FollowPath.speed=1.6\n"},
        // The first hole is a trap: the clone must go through the blue wall first.
        {"clone picked up",
         "[level]\ngoal = clones 2\n[grid]\n############\n#P.c.h#....#\n#.....B.c.h#\n############\n"},
        // The racer walks down to the star after its wait: key first, then meet it on its way.
        {"race to the star",
         "[grid]\n###########\n#P.k.....##\n########.##\n########*##\n###########\n"
         "[paths]\nrace = cells (8,1) (8,3)\n"
         "[objects]\npink_monster at cell 8,1 FollowPath.MyPath=\"race\" FollowPath.keyStart=1 "
         "FollowPath.waiter=1.5\n"},
        // A guard sets off across the shaft as the race starts: go at once, just behind it.
        {"race past a guard",
         "[grid]\n###################\n#P................#\n#.###############.#\n#.................#\n"
         "#.###############.#\n#k..............*.#\n###################\n"
         "[paths]\nrace = cells (17,1) (17,5) (16,5)\nguard = cells (1,3) (17,3)\n"
         "[objects]\npink_monster at cell 17,1 FollowPath.MyPath=\"race\" FollowPath.keyStart=1 "
         "FollowPath.speed=0.8\n"
         "pink_monster at cell 1,3 FollowPath.MyPath=\"guard\" FollowPath.keyStart=2 FollowPath.speed=2\n"},
        // Both keys lie at the far ends of guarded shafts: the whole way outlasts the creatures'
        // forecast, so the plan goes key by key.
        {"longer than the forecast",
         "[grid]\n###################\n#######.###k###.###\n#######.###.###.###\n#######.###.###.###\n"
         "#...P............*#\n#######.###.###.###\n#######.###.###.###\n#######.###.###k###\n"
         "###################\n"
         "[paths]\nrace = cells (1,4) (17,4)\na = cells (7,7) (7,1)\nb = cells (11,7) (11,1)\n"
         "c = cells (15,1) (15,7)\n"
         "[objects]\npink_monster at cell 1,4 FollowPath.MyPath=\"race\" FollowPath.keyStart=2 "
         "FollowPath.speed=0.5\n"
         "pink_monster at cell 7,7 FollowPath.MyPath=\"a\" FollowPath.keyStart=3 FollowPath.speed=2\n"
         "pink_monster at cell 11,7 FollowPath.MyPath=\"b\" FollowPath.keyStart=3 FollowPath.speed=1.5\n"
         "pink_monster at cell 15,1 FollowPath.MyPath=\"c\" FollowPath.keyStart=3 FollowPath.speed=1.5\n"},
        // Each key lies at the far end of a shaft that a pink monster which cannot be beaten runs:
        // take it behind the monster and be out before it comes back.
        {"key in a guarded dead end",
         "[grid]\n###############\n###k#######.###\n###.#######.###\n###.#######.###\n#P...........F#\n"
         "###.#######.###\n###.#######.###\n###.#######k###\n###############\n"
         "[paths]\na = cells (3,1) (3,7)\nb = cells (11,7) (11,1)\n"
         "[objects]\npink_monster at cell 3,7 FollowPath.MyPath=\"a\" FollowPath.keyStart=3 "
         "FollowPath.speed=2\n"
         "pink_monster at cell 11,1 FollowPath.MyPath=\"b\" FollowPath.keyStart=3 FollowPath.speed=1.5\n"},
        // The clone from the top of one guarded shaft, through the blue wall, into the hole at the
        // bottom of the other, each in the short while its monster is away.
        {"clone between guarded shafts",
         "[level]\ngoal = clones 1\n[grid]\n#############\n###c#########\n###.#####.###\n###.#####.###\n"
         "#P.....B....#\n###.#####.###\n###.#####.###\n#########h###\n#############\n"
         "[paths]\none = cells (3,7) (3,1)\ntwo = cells (9,1) (9,7)\n"
         "[objects]\npink_monster at cell 3,7 FollowPath.MyPath=\"one\" FollowPath.keyStart=3 "
         "FollowPath.speed=1.5\n"
         "pink_monster at cell 9,1 FollowPath.MyPath=\"two\" FollowPath.keyStart=3 FollowPath.speed=1.5\n"},
        // Two clones at the tops of the outer shafts, two holes at their feet, a third shaft between:
        // halfway down to a hole the plan must not turn back each time the margin shrinks.
        {"clones past three guarded shafts",
         "[level]\ngoal = clones 2\n[grid]\n#################\n###c#####.###c###\n###.#####.###.###\n"
         "###.#####.###.###\n#P....B.....B...#\n###.#####.###.###\n###.#####.###.###\n###h#####.###h###\n"
         "#################\n"
         "[paths]\na = cells (3,7) (3,1)\nb = cells (9,1) (9,7)\nc = cells (13,7) (13,1)\n"
         "[objects]\npink_monster at cell 3,7 FollowPath.MyPath=\"a\" FollowPath.keyStart=3 "
         "FollowPath.speed=2\n"
         "pink_monster at cell 9,1 FollowPath.MyPath=\"b\" FollowPath.keyStart=3 FollowPath.speed=1.5\n"
         "pink_monster at cell 13,7 FollowPath.MyPath=\"c\" FollowPath.keyStart=3 FollowPath.speed=1.5\n"},
        // The ghost portal throws the racer past the character's shaft: meet it beyond.
        {"ghost portal",
         "[grid]\n###########\n#P.k..#####\n#####.#####\n#..q...Q.*#\n###########\n"
         "[paths]\nrun = cells (1,3) (9,3)\n"
         "[objects]\npink_monster at cell 1,3 FollowPath.MyPath=\"run\" FollowPath.keyStart=1 "
         "FollowPath.waiter=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Solver::Report r = solve(c.level);
        EXPECT_TRUE(r.won) << r.reason;
    }
}

// Where the goal is the exit, a goal item only lowers a count that does not win: the plan does not
// go for one beyond a green door (the way back, green, is fatal) and leave the key behind.
TEST_F(SolverLevels, AGoalItemDoesNotWinAnExitLevel) {
    struct Case {
        const char* what;
        const char* level;
    } cases[] = {
        {"minion",
         "[grid]\n##############\n#E....k..P.g.#\n##############\n[paths]\nstay = cells (12,1)\n"
         "[objects]\nminion_blue at cell 12,1 FollowPath.MyPath=\"stay\"\n"},
        {"candy", "[grid]\n##############\n#E....k..P.gs#\n##############\n"},
        {"clone in a hole", "[grid]\n##############\n#E....k..Pcgh#\n##############\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Solver::Report r = solve(c.level);
        EXPECT_TRUE(r.won) << r.reason;
        EXPECT_TRUE(r.mechanics.count("key") && r.mechanics.count("exit"));
    }
}

// A key taken takes a key from the first pink monster listed only: with the key, the plan meets that
// one, however near the other stands.
TEST_F(SolverLevels, AKeyTakesAKeyFromTheFirstPinkMonsterOnly) {
    std::string level =
        "[grid]\n#############\n#..k..P.....#\n#############\n"
        "[paths]\na = cells (11,1)\nb = cells (1,1)\n"
        "[objects]\npink_monster at cell 11,1 FollowPath.MyPath=\"a\" FollowPath.keyStart=1\n"
        "pink_monster at cell 1,1 FollowPath.MyPath=\"b\" FollowPath.keyStart=1\n";
    LevelRun run({write(level + legendFor(level)), std::nullopt}, {});
    run.game().run(2);
    LevelModel model = LevelModel::read(run.world());
    Planner::Plan plan = Planner::plan(model);
    ASSERT_TRUE(plan.found) << plan.reason;
    EXPECT_EQ(plan.steps.back().mechanic, "pink monster");
    EXPECT_GT(model.centre(plan.steps.back().cell).x, model.playerAt().x);
}
