#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "levels/LevelFile.h"
#include "platform/core/Assets.h"
#include "platform/scene/SceneError.h"

using nlohmann::json;

namespace {

class LevelFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tint-level-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(const std::string& text, const std::string& name = "test.level") {
        std::filesystem::path file = folder / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
    json expand(const std::string& text) { return LevelFile::expand(write(text), assets); }
    // The objects the file adds after those of its level template scene.
    json own(const std::string& text) {
        json all = expand(text)["objects"];
        json base = LevelFile::expand(write("[grid]\n.\n", "plain.level"), assets)["objects"];
        return json(std::vector<json>(all.begin() + static_cast<long>(base.size()), all.end()));
    }

    std::filesystem::path folder;
    tint::Assets assets{TINT_SOURCE_ASSETS};
};

}  // namespace

TEST_F(LevelFiles, GridCellsBecomeTemplateInstancesCentredOnTheOrigin) {
    json objects = own(R"(# a comment
[level]
goal = 1 3   # one kind, three items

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

TEST_F(LevelFiles, GoalGoesToTheCamerasAim) {
    json objects = expand("[level]\ngoal = 3 7\n[grid]\n.\n")["objects"];
    bool found = false;
    for (auto& o : objects)
        if (o.value("tag", "") == "MainCamera")
            for (auto& c : o["components"])
                if (c["type"] == "Aim") {
                    EXPECT_EQ(c["WhatModeStart"], 3);
                    EXPECT_EQ(c["CollectStart"], 7);
                    found = true;
                }
    EXPECT_TRUE(found);
}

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
)");
    const json expected = json::parse(R"([
        {"name": "loop1", "components": [{"type": "MovementPath", "PathType": "loop",
                                           "points": [[-3, 2], [3, 2], [3, -2]]}]},
        {"name": "walk", "components": [{"type": "MovementPath", "points": [[-2, 1], [2, -1]]}]},
        {"template": "minion_blue", "position": [-3, 2],
         "set": {"FollowPath.speed": 2, "FollowPath.MyPath": "loop1"}}
    ])");
    EXPECT_EQ(objects, expected);
}

TEST_F(LevelFiles, TheFolderPicksTheLevelTemplate) {
    auto cameraHas = [&](const std::string& file, const char* type) {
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
    const Case cases[] = {
        {"[grid]\n#x#\n[legend]\n# = wall\n", "2:2", "'x' is not in the [legend]"},
        {"[grid]\n.\n[legend]\nk = nosuch\n", "4:5", "no object template 'nosuch'"},
        {"[grid]\n.\n[legend]\nk = key bad\n", "4:9", "expected 'setting=value'"},
        {"[grid]\n.\n[legend]\nk = key Exit.keyStart=one\n", "4:23", "not a JSON value"},
        {"[grid]\n.\n[legend]\nk = key\nk = wall\n", "5:1", "already defined on line 4"},
        {"[grid]\n.\n[legend]\nk = key colour=red\n", "4:9", "unknown setting 'colour'"},
        {"[level]\ngoal = 1\n[grid]\n.\n", "2:8", "goal needs two whole numbers"},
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::path file = write(c.text);
        try {
            LevelFile::expand(file, assets);
            ADD_FAILURE() << "no error";
        } catch (const tint::SceneError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.rfind(file.string() + ":" + c.where + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST_F(LevelFiles, AMissingFileIsAnError) {
    EXPECT_THROW(LevelFile::expand(folder / "none.level", assets), tint::SceneError);
}
