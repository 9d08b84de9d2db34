/*
 * Loads shipped scenes in a headless game and checks the words and icons a player reads there:
 * captions in the chosen language, the hint of a locked level, the save notice and the goal
 * counter. openScene builds every game here, seeding preferences before the scene loads, and
 * textAt and shown then read results by object path. Some tests write statics such as
 * TextFont::language or Aim::collect directly; the change shows only in a scene loaded, or a frame
 * run, afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flow/Aim.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/Levels.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/TextFont.h"

using namespace tint;

// What the menus say to a new player: words under the start menu's icons, why a harder level
// does not start, and that a second running copy will not save.
namespace {
// Language 0 leaves the preference unset, so the game falls back on its own default. A failed load
// is recorded with EXPECT because the ASSERT macros cannot be used in a function that returns a
// value.
std::unique_ptr<HeadlessGame> openScene(int scene, std::optional<std::filesystem::path> prefs = {},
                                        int language = 0) {
    HeadlessGame::Options options;
    options.prefsFile = prefs;
    auto game = std::make_unique<HeadlessGame>(options);
    game->prefs().setInt("first", 1);
    game->prefs().setInt("reset", 1);
    if (language) game->prefs().setInt("language", language);
    EXPECT_TRUE(game->loadScene(scene));
    game->run(2);
    return game;
}

// A missing object or Text gives a message with the path, so a failed comparison tells a wrong
// path from wrong words.
std::string textAt(HeadlessGame& game, const std::string& path) {
    SceneObject* o = game.world().findByPath(path);
    auto* t = o ? o->find<Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
}

bool shown(HeadlessGame& game, const std::string& path) {
    SceneObject* o = game.world().findByPath(path);
    return o && o->activeInTree();
}
}  // namespace

TEST(MenuWords, StartButtonsAreLabelledInTheChosenLanguage) {
    auto game = openScene(0, {}, 1);
    EXPECT_EQ(textAt(*game, "Canvas/HarderMenu/Caption"), "Harder");
    EXPECT_EQ(textAt(*game, "Canvas/Missions/Caption"), "Missions");
    game = openScene(0, {}, 2);  // labels take the language when they are made
    EXPECT_EQ(textAt(*game, "Canvas/Missions/Caption"), "Миссии");
    for (const char* button : {"Play", "LevelMenu", "Shop", "Settings", "Help", "Language"})
        EXPECT_NE(textAt(*game, std::string("Canvas/") + button + "/Caption"), "") << button;
}

TEST(MenuWords, ALockedHarderLevelSaysWhenItOpens) {
    const std::string hint = "Canvas/Hint";
    auto game = openScene(2);  // a new installation: Russian
    EXPECT_NE(textAt(*game, hint).find("Каждые пять классических"), std::string::npos);
    TextFont::language = 1;  // labels take the language when they are made
    ASSERT_TRUE(game->loadScene(2));
    game->run(2);
    EXPECT_NE(textAt(*game, hint).find("Five classic levels"), std::string::npos);
    // Harder level 2 needs 2 × 5 = 10 classic wins, which a new installation lacks, so the press
    // changes the hint and the scene stays 2.
    game->world().findByPath("Canvas/Series1/Pages/Page1/Level 2")->find<Button>()->press();
    game->run(1);
    EXPECT_EQ(textAt(*game, hint), "Opens when classic level 10 is won");
    EXPECT_EQ(game->world().scenes().activeIndex(), 2);
}

TEST(MenuWords, ASecondCopyShowsThatItWillNotSave) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("tint-notice-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto first = openScene(0, dir / "prefs.json");
    EXPECT_FALSE(shown(*first, "Canvas/SaveNotice"));
    // The first game is still alive on the same file, which is what makes this one the second
    // copy.
    auto second = openScene(0, dir / "prefs.json", 1);
    EXPECT_TRUE(shown(*second, "Canvas/SaveNotice"));
    EXPECT_NE(textAt(*second, "Canvas/SaveNotice/Text").find("will not save"), std::string::npos);
    // Both games end before the directory that holds their preferences is deleted.
    second.reset();
    first.reset();
    std::filesystem::remove_all(dir);
}

TEST(GoalCorner, CountsTheKeysLeftAsTheyAreTaken) {
    auto game = openScene(14);  // classic level 6: three keys for one exit
    World& w = game->world();
    const std::string goal = "Canvas/Goal/Count";
    EXPECT_EQ(textAt(*game, goal), "× 3");
    SceneObject* icon = w.findByPath("Canvas/Goal/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->find<Image>()->sprite.name, "key");
    std::vector<Ref<SceneObject>> keys;
    for (SceneObject* key : w.allTagged("Key")) keys.emplace_back(key);
    // Stopping here on another count also keeps the index into the three entries of after within
    // range.
    ASSERT_EQ(keys.size(), 3u);
    const char* after[] = {"× 2", "× 1", "✓"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SceneObject* player = w.firstTagged("Player");
        Vec3 at = keys[i]->transform().position();
        // Keeping the player's own z moves it onto the key in x and y only.
        at.z = player->transform().position().z;
        player->transform().setPosition(at);
        game->run(5);
        EXPECT_EQ(textAt(*game, goal), after[i]);
    }
    EXPECT_EQ(icon->find<Image>()->sprite.name, "exit_image_white");
}

TEST(GoalCorner, ShowsWhatIsLeftOfEveryOtherGoal) {
    auto game = openScene(9);
    struct Case {
        int mode;
        const char* icon;
    };
    // One loaded level serves all four modes, because a single frame is enough for the corner to
    // follow the statics.
    for (Case c : {Case{1, "sweet_0"}, Case{2, "door_green"}, Case{3, "minion_blue"}, Case{4, "clone_0"}}) {
        Aim::WhatMode = c.mode;
        Aim::collect = 2;
        game->run(1);
        EXPECT_EQ(game->world().findByPath("Canvas/Goal/Icon")->find<Image>()->sprite.name, c.icon);
        EXPECT_EQ(textAt(*game, "Canvas/Goal/Count"), "× 2");
    }
}
