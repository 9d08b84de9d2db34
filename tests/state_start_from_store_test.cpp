/*
 * Starts a headless game on a preferences file in the temp directory, pauses and quits it after a
 * few frames, then reopens the file to see what the saves left there. A save writes the class
 * variables as they stand in memory, so the stored values must be loaded before the first one, or
 * defaults would replace the progress. The inner blocks destroy the game before the file is read
 * again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "flow/Levels.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "settings/TextFont.h"
#include "settings/TurnMusic.h"

using namespace tint;

// A run that starts on a level instead of the start scene must keep the player's progress.
TEST(StartFromStore, ARunStartedOnAnotherSceneKeepsTheStoredProgress) {
    auto file = std::filesystem::temp_directory_path() /
                ("tint-start-from-store-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    std::ofstream(file)
        << R"({"first": 1, "reset": 1, "level": 50, "language": 1, "musicOn": 0, "levelAd": 3})";
    {
        HeadlessGame::Options options;
        options.prefsFile = file;
        HeadlessGame game(options);
        // No scene is loaded yet, so the constructor has already read the file. This run does not
        // open the start scene; had loading waited for it, the pause below would write level 1
        // over the 50.
        EXPECT_EQ(Levels::level, 50);
        EXPECT_EQ(TextFont::language, 1);
        EXPECT_EQ(TurnMusic::musicOn, 0);
        ASSERT_TRUE(game.loadSceneFile(std::string(TINT_FIXTURES) + "/core_plain.json"));
        game.run(5);
        game.world().appPause();
        game.quit();
    }
    auto store = PrefStore::open(file);
    EXPECT_EQ(store->getInt("level"), 50);
    EXPECT_EQ(store->getInt("language"), 1);
    EXPECT_EQ(store->getInt("musicOn"), 0);
    EXPECT_EQ(store->getInt("levelAd"), 3);
    EXPECT_EQ(store->getInt("first"), 1);
}

// Until the player chooses, the game speaks the desktop's language; a first run that ends before
// the choice stores no language, so the next start follows the desktop again and still asks.
TEST(StartFromStore, TheFirstRunSpeaksTheDesktopsLanguageUntilThePlayerChooses) {
    struct Case {
        std::optional<std::string> system;
        const char* stored;
        int expected;
    };
    // The last two cases set a stored choice against the desktop's language, and the stored one
    // wins.
    const Case cases[] = {{"ru", "", 2},
                          {"en", "", 1},
                          {"", "", 1},
                          {std::nullopt, "", 2},
                          {"en", R"(, "language": 2)", 2},
                          {"ru", R"(, "language": 1)", 1}};
    auto file = std::filesystem::temp_directory_path() /
                ("tint-system-language-" + std::to_string(::getpid()) + ".json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system.value_or("none") + c.stored);
        std::filesystem::remove(file);
        std::ofstream(file) << "{\"musicOn\": 1" << c.stored << "}";
        {
            HeadlessGame::Options options;
            options.prefsFile = file;
            options.systemLanguage = c.system;
            HeadlessGame game(options);
            ASSERT_TRUE(game.loadScene(0));
            game.run(3);
            EXPECT_EQ(TextFont::language, c.expected);
            game.world().appPause();
            game.quit();
        }
        auto store = PrefStore::open(file);
        // Both saves have run, yet the key may exist only where the file already had it: a
        // language written without a choice would pass for one at the next start.
        EXPECT_EQ(store->hasKey("language"), std::string(c.stored) != "");
    }
}
