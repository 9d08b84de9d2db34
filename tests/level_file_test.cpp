/*
 * Checks LevelFile::expand, which turns the text of a level file into scene JSON. Each test writes
 * its text into a temporary folder and expands it against the project's real assets, so templates
 * and component classes are looked up for real. The first tests compare the objects and camera
 * components that come out. The later ones feed bad, oversized or missing files and expect a
 * SceneError whose message points at the mistake.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "levels/LevelFile.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneError.h"
#include "tests/TempFolder.h"

using nlohmann::json;

namespace {

class LevelFiles : public ::testing::Test {
  protected:
    // The name may hold folders, such as missions/01.level, which are created first. The unnamed
    // stream closes at the end of its statement, so the text is on disk before the path is
    // returned.
    std::filesystem::path write(const std::string& text, const std::string& name = "test.level") {
        std::filesystem::path file = folder / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
    json expand(const std::string& text) { return LevelFile::expand(write(text), assets); }
    // The objects the file adds after those of its level template scene.
    json own(const std::string& text) {
        // Expansion puts the template scene's objects first, so as many leading entries are
        // dropped as a grid of one empty cell gives. Both files lie in the same folder and so get
        // the same template; text naming another base could make the two counts disagree.
        json all = expand(text)["objects"];
        json base = LevelFile::expand(write("[grid]\n.\n", "plain.level"), assets)["objects"];
        return json(std::vector<json>(all.begin() + static_cast<long>(base.size()), all.end()));
    }

    // Must stay above folder: members are initialised in declaration order, and folder takes its
    // path from temp.
    TempFolder temp{"tint-level"};
    std::filesystem::path folder = temp.path();
    tint::Assets assets{TINT_SOURCE_ASSETS};
};

}  // namespace

// The grid is 5 by 3, so column c and row r land at x = c - 2, y = 1 - r: P in column 1, row 1
// becomes (-1, 0). A '#' starts a comment after the goal, yet is an ordinary cell in [grid] and an
// ordinary key in [legend].
TEST_F(LevelFiles, GridCellsBecomeTemplateInstancesCentredOnTheOrigin) {
    json objects = own(R"(# a comment
[level]
goal = exit   # a comment after the goal

[grid]
#####
#P.k#
##E##

[legend]
# = wall runs
P = player
k = key  name=Gold rotation=45 scale=0.5
E = exit_white  Exit.keyStart=1 tag=Green
)");
    // Neighbouring walls in a row become one object, placed at the middle of the run and stretched
    // over it: columns 0 and 1 of the last row give x = (-2 + -1) / 2 = -1.5 and scale [2, 1]. A
    // lone wall gets no scale, and walls do not merge down a column. Objects come in reading
    // order, which the comparison depends on.
    const json expected = json::parse(R"([
        {"template": "wall", "position": [0, 1], "scale": [5, 1]},
        {"template": "wall", "position": [-2, 0]},
        {"template": "player", "position": [-1, 0]},
        {"template": "key", "position": [1, 0], "name": "Gold", "rotation": 45, "scale": 0.5},
        {"template": "wall", "position": [2, 0]},
        {"template": "wall", "position": [-1.5, -1], "scale": [2, 1]},
        {"template": "exit_white", "position": [0, -1], "set": {"Exit.keyStart": 1}, "tag": "Green"},
        {"template": "wall", "position": [1.5, -1], "scale": [2, 1]}
    ])");
    EXPECT_EQ(objects, expected);
}

// The camera stores the kind as a number: 0 exit, 1 candies, 2 doors, 3 minions, 4 clones. Both
// spellings must agree, so "minions 2" and "3 2" each give 3 and 2, and a bare exit gives a count
// of 0.
TEST_F(LevelFiles, GoalGoesToTheCamerasAimByNameOrNumber) {
    struct Case {
        const char* goal;
        int kind, count;
    } cases[] = {{"3 2", 3, 2},       {"minions 2", 3, 2}, {"exit", 0, 0},     {"0 0", 0, 0},
                 {"candies 1", 1, 1}, {"doors 0", 2, 0},   {"clones 1", 4, 1}, {"4 1", 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // A goal asking for more than the level holds is refused, so two minions, one sweet and
        // one clone are placed to cover the largest counts in the table.
        json objects = expand(std::string("[level]\ngoal = ") + c.goal +
                              "\n[grid]\n.\n[objects]\nminion_blue at 0,0\nminion_red at 1,0\nsweet at 2,0\n"
                              "clone at 3,0\n")["objects"];
        bool found = false;
        for (auto& o : objects)
            if (o.value("tag", "") == "MainCamera")
                for (auto& comp : o["components"])
                    if (comp["type"] == "Aim") {
                        EXPECT_EQ(comp["WhatModeStart"], c.kind);
                        EXPECT_EQ(comp["CollectStart"], c.count);
                        found = true;
                    }
        // Without this a scene lacking the camera or its Aim would pass, as the loops would
        // compare nothing.
        EXPECT_TRUE(found);
    }
}

// Bare points are world positions, while cells count columns and rows from the top left corner. In
// this 5 by 3 grid cell (0,0) is (-2, 1), (4,2) is (2, -1) and 4,0 is (2, 1).
TEST_F(LevelFiles, PathsAndLooseObjects) {
    json objects = own(R"([grid]
.....
.....
.....
[paths]
loop1 = loop (-3,2) (3, 2) (3,-2)
walk = cells (0,0) (4,2)
[objects]
minion_blue at -3,2 FollowPath.speed=2 FollowPath.MyPath="loop1"
key at cell 4,0
)");
    // Paths come out before the loose objects, each as an object carrying the path's name, which
    // is what FollowPath.MyPath refers to.
    const json expected = json::parse(R"([
        {"name": "loop1", "components": [{"type": "MovementPath", "PathType": "loop",
                                           "points": [[-3, 2], [3, 2], [3, -2]]}]},
        {"name": "walk", "components": [{"type": "MovementPath", "points": [[-2, 1], [2, -1]]}]},
        {"template": "minion_blue", "position": [-3, 2],
         "set": {"FollowPath.speed": 2, "FollowPath.MyPath": "loop1"}},
        {"template": "key", "position": [2, 1]}
    ])");
    EXPECT_EQ(objects, expected);
}

TEST_F(LevelFiles, TheFolderPicksTheLevelTemplate) {
    auto cameraHas = [&](const std::string& file, const char* type) {
        // The text is the same for each call, so a difference in the camera can come only from the
        // folder in the name.
        json doc = LevelFile::expand(write("[grid]\n.\n", file), assets);
        for (auto& o : doc["objects"])
            if (o.value("tag", "") == "MainCamera")
                for (auto& c : o["components"])
                    if (c["type"] == type) return true;
        return false;
    };
    EXPECT_FALSE(cameraHas("classic/001.level", "MissionsPlay"));
    EXPECT_TRUE(cameraHas("missions/01.level", "MissionsPlay"));
    EXPECT_TRUE(cameraHas("harder2/01.level", "Pause_Menu"));
}

TEST_F(LevelFiles, BadFilesNameTheFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;  // LINE:COLUMN
        const char* problem;
    };
    // Lines and columns count from 1: in "k = key bad" on the fourth line the word bad begins at
    // column 9, hence 4:9. An unknown field is reported where its setting begins and a bad value
    // where the value begins, so Exit.keyStartt=1 gives 4:17 but Exit.keyStart="two" gives 4:31.
    const Case cases[] = {
        {"[grid]\n#x#\n[legend]\n# = wall\n", "2:2", "'x' is not in the [legend]"},
        {"[grid]\n.\n[legend]\nk = nosuch\n", "4:5", "no object template 'nosuch'"},
        {"[grid]\n.\n[legend]\nk = key bad\n", "4:9", "expected 'setting=value'"},
        {"[grid]\n.\n[legend]\nk = key Exit.keyStart=one\n", "4:23", "not a JSON value"},
        {"[grid]\n.\n[legend]\nk = key\nk = wall\n", "5:1", "already defined on line 4"},
        {"[grid]\n.\n[legend]\nk = key colour=red\n", "4:9", "unknown setting 'colour'"},
        {"[level]\ngoal = 1\n[grid]\n.\n", "2:8", "goal needs a kind and a count"},
        {"[level]\ngoal = pies 3\n[grid]\n.\n", "2:8", "unknown goal kind 'pies'"},
        {"[level]\ngoal = candies -1\n[grid]\n.\n", "2:16", "count must be a whole number"},
        {"[level]\ngoal = candies 5\n[grid]\nss\n[legend]\ns = sweet\n", "2:16",
         "the goal asks for 5 candies but the level has 2"},
        {"[level]\ngoal = 3 2\n[grid]\n.\n[objects]\nminion_red at 0,0\n", "2:10",
         "the goal asks for 2 minions but the level has 1"},
        {"[level]\ngoal = doors 1\n[grid]\n.\n", "2:14", "the goal asks for 1 doors but the level has 0"},
        {"[level]\ngoal = candies 1\n[grid]\n.\n[objects]\nsweet at 0,0 active=false\n", "2:16",
         "the goal asks for 1 candies but the level has 0"},
        {"[level]\ngoal = exit\ngoal = exit\n[grid]\n.\n", "3:1", "goal is given twice (first on line 2)"},
        {"[grid]\nk\n[legend]\nk = key  rotation=90 rotation=45\n", "4:22", "'rotation' is given twice"},
        {"[grid]\nk\n[legend]\nk = key  Key.freq=1 Key.freq=2\n", "4:21", "'Key.freq' is given twice"},
        {"[grid]\n.k\n[legend]\nk = key\ns = sweet\n", "5:1", "'s' is in the [legend] but not in the [grid]"},
        {"[grid]\n.\n[objects]\nminion_red at 0,0 FollowPath.MyPath=\"loop9\"\n", "4:37",
         "FollowPath.MyPath names 'loop9', which is not a path in [paths]"},
        {"[grid]\n.\n[paths]\na = (0,0)\nb = (1,1)\na = (2,2)\n", "6:1",
         "path 'a' is defined twice (first on line 4)"},
        {"[grid]\n#\x01#\n[legend]\n# = wall\n", "2:2", "'\\x01' is not in the [legend]"},
        {"[grid]\n.\n[objects]\nkey at cell 1\n", "4:13", "expected a cell C,R"},
        {"", "1:1", "the level has no [grid]"},
        {"[level]\nsize = 3\n[grid]\n.\n", "2:1", "unknown key 'size'"},
        {"[grid]\n.\n[paths]\np = (1,2) (3)\n", "4:11", "expected a point"},
        {"[grid]\n.\n[paths]\np = loop\n", "4:4", "has no points"},
        {"[grid]\n.\n[objects]\nkey 1,2\n", "4:1", "expected 'template at x,y"},
        {"[grid]\n.\n[objects]\nkey at 1;2\n", "4:8", "expected a position x,y"},
        {"[grid]\n....................\n", "2:20", "more than 19 columns"},
        {"[grids]\n.\n", "1:1", "unknown section [grids]"},
        {"stray\n[grid]\n.\n", "1:1", "text before the first [section]"},
        {"[level]\ngoal = 0 0\n", "2:1", "the level has no [grid]"},
        {"[level]\nbase = nowhere\n[grid]\n.\n", "2:1", "no level template scene 'nowhere'"},
        // Values the game cannot use: zero or negative scales, places off the grid or the playfield,
        // fractional cells, counts that mean nothing.
        {"[grid]\n#\n[legend]\n# = wall scale=0\n", "4:16", "scale '0' must lie from 0.01 to 100"},
        {"[grid]\n#\n[legend]\n# = wall scale=-1,1e6\n", "4:16", "must lie from 0.01 to 100"},
        {"[grid]\n.\n[objects]\nkey at cell 100,100\n", "4:13", "cell 100,100 is outside the 1 x 1 grid"},
        {"[grid]\n..\n[objects]\nkey at cell 0.5,0\n", "4:13", "whole numbers"},
        {"[grid]\n..\n[paths]\np = cells (0,0) (2,0)\n", "4:17", "cell 2,0 is outside the 2 x 1 grid"},
        {"[grid]\n.\n[objects]\nkey at 12,0\n", "4:8", "position 12,0 is outside the playfield"},
        {"[grid]\n.\n[paths]\np = (0,0) (0,-6)\n", "4:11", "outside the playfield"},
        {"[level]\ngoal = exit 5\n[grid]\n.\n", "2:13", "the exit goal takes no count"},
        {"[grid]\n...\n[legend]\n[grid]\n.....\n", "4:1", "this [grid] is 5 cells wide but the [grid] on line 1 is 3"},
        {"[grid]\n.\n[objects]\nminion_red at 0,0 FollowPath.speed=-50\n", "4:36",
         "FollowPath.speed: the number -50 is out of range (from 0 to 1000000)"},
        {"[grid]\nE\n[legend]\nE = exit_white  Exit.keyStart=-1000001\n", "4:31",
         "Exit.keyStart: the number -1000001 is out of range"},
        // Component field settings are tried on the class while the file is read.
        {"[grid]\nE\n[legend]\nE = exit_white  Exit.keyStartt=1\n", "4:17",
         "component Exit has no field 'keyStartt'"},
        {"[grid]\nE\n[legend]\nE = exit_white  Exti.keyStart=1\n", "4:17", "unknown component class 'Exti'"},
        {"[grid]\nE\n[legend]\nE = exit_white  Exit.keyStart=\"two\"\n", "4:31",
         "Exit.keyStart: expected a whole number"},
        {"[grid]\nE\n[legend]\nE = exit_white  Exit.enabled=1\n", "4:30",
         "Exit.enabled must be true or false"},
        {"[grid]\nE\n[legend]\nE = player  Visual/Nope.x=1\n", "4:13", "unknown component class 'Nope'"},
        {"[grid]\nE\n[legend]\nE = player  Player.deathEffect=\"nothing\"\n", "4:32",
         "no object template named 'nothing'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::path file = write(c.text);
        EXPECT_EQ(std::string(c.text).find('\0'), std::string::npos);
        try {
            LevelFile::expand(file, assets);
            ADD_FAILURE() << "no error";
        } catch (const tint::SceneError& e) {
            std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so the message
            // has to open with the file, line and column.
            EXPECT_EQ(message.rfind(file.string() + ":" + c.where + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
    // Good field settings pass, on the object and on a child.
    EXPECT_NO_THROW(expand("[grid]\nE\n[legend]\nE = exit_white  Exit.keyStart=2  Exit.enabled=false\n"));
}

TEST_F(LevelFiles, MessagesShowBadBytesEscapedAndLongTextCut) {
    // The zero byte is appended as a char, because a literal read as a C string would end there.
    // The cases hold std::string for the same reason.
    std::string nul = std::string("[grid]\n#") + '\0' + "#\n[legend]\n# = wall\n";
    std::string longKey(500, 'x');
    // Bytes are escaped one at a time, so the two-byte character c3 a9 is reported by its first
    // byte alone.
    struct Case {
        std::string text, shown;
    } cases[] = {
        {nul, "'\\x00' is not in the [legend]"},
        {"[grid]\n\xc3\xa9\n", "'\\xc3' is not in the [legend]"},
        {"[level]\n" + longKey + " = 1\n[grid]\n.\n", "unknown key '" + std::string(60, 'x') + "...'"}};
    for (const Case& c : cases) {
        try {
            LevelFile::expand(write(c.text), assets);
            ADD_FAILURE() << "no error";
        } catch (const tint::SceneError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.shown), std::string::npos) << message;
            // The key of 500 letters may show its first 60 and dots, but not the whole. The size
            // limit below counts the file path too.
            EXPECT_EQ(message.find(longKey), std::string::npos);
            EXPECT_LT(message.size(), 300u);
        }
    }
}

TEST_F(LevelFiles, FilesOverAMegabyteAreRefusedAndManyPathsStayQuick) {
    // Names are made from the growing size and so do not repeat, which leaves the length as the
    // one thing wrong. The loop ends once the text is past 1 << 20 = 1048576 bytes.
    std::string big = "[grid]\n.\n[paths]\n";
    while (big.size() <= (1u << 20)) big += "p" + std::to_string(big.size()) + " = (0,0) (1,1)\n";
    try {
        LevelFile::expand(write(big), assets);
        ADD_FAILURE() << "no error";
    } catch (const tint::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("at most 1 MB"), std::string::npos) << e.what();
    }
    // Just under the limit: some forty thousand paths, each checked against the names before it.
    std::string many = "[grid]\n.\n[paths]\n";
    // A line takes at most 15 bytes, as "p12345 = (0,0)" does with its newline, so stopping 64
    // bytes short keeps the last one under the limit.
    for (int i = 0; many.size() < (1u << 20) - 64; ++i) many += "p" + std::to_string(i) + " = (0,0)\n";
    EXPECT_GT(LevelFile::expand(write(many), assets)["objects"].size(), 40000u);
}

TEST_F(LevelFiles, AMissingFileIsAnError) {
    // The folder exists but the file does not. This has to arrive as the same SceneError as a
    // mistake in the text, so one catch serves a caller for both.
    EXPECT_THROW(LevelFile::expand(folder / "none.level", assets), tint::SceneError);
}
