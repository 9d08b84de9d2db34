/*
 * Checks how stored preferences become the game's class variables at start, and how these get back
 * into the store on a pause, on a quit or at a single change. Tests on the fixture write a JSON
 * store, build a game on it and load scene 0, whose loader fills static members to be compared
 * with prefs(). Being static, the members outlive a game and can carry values into a later test.
 * The save-order test records keys without a game, and the runner test starts the built program as
 * its own process and reads its dump.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/Levels.h"
#include "flow/Pause_Menu.h"
#include "flow_game.h"
#include "platform/core/ClassVariables.h"
#include "platform/prefs/StateChanges.h"
#include "player/Player.h"
#include "settings/TextFont.h"
#include "skins/ShopQuest.h"
#include "skins/SkinShopChoose.h"
#include "state/Load.h"
#include "state/Save.h"

using nlohmann::json;

namespace {

const char* kSkinKeys[] = {"skin0",   "skin1",   "skin2",   "skin3",   "skin4",   "skin5",
                           "skin6",   "skin7",   "skin100", "skin101", "skin102", "skin103",
                           "skin200", "skin201", "skin300", "skin301"};

// The base class sets up first and scene 3 is added afterwards. A first run moves on to that
// scene, so the fresh-store test needs it to be there.
class StartUp : public FlowGame {
  protected:
    void SetUp() override {
        FlowGame::SetUp();
        addLevel(3);  // training
    }
    // Starts the game on the start scene with the store given; the loader has run on return.
    void startWith(const json& store) {
        writeStore(store);
        makeGame();
        // A fatal assertion in a helper ends only the helper: if the load fails, the calling test
        // still goes on to its own checks.
        ASSERT_TRUE(load(0));
    }
};

}  // namespace

TEST_F(StartUp, FreshStoreGoesToTrainingAndWritesOnlyTheRunFlags) {
    startWith(json::object());
    // The -1 is the fallback for a missing key. None of the values expected here equals it, so a
    // flag that was not written cannot pass as a stored 0.
    EXPECT_EQ(prefs().getInt("first", -1), 1);
    EXPECT_EQ(prefs().getInt("reset", -1), 1);
    EXPECT_EQ(prefs().getInt("used", -1), 0);
    for (const char* key : kSkinKeys) EXPECT_FALSE(prefs().hasKey(key)) << key;
    EXPECT_EQ(Levels::level, 1);
    EXPECT_EQ(LevelChooserHarder1::LevelHarder1, 1);
    EXPECT_EQ(TextFont::language, 2);
    EXPECT_EQ(SkinShopChoose::skin0, 1);
    EXPECT_EQ(world().time().wantedFrameRate(), 60);
    frames(1);
    EXPECT_EQ(world().scenes().activeIndex(), 3);
}

TEST_F(StartUp, LoaderEndsTheModeAndLoadsEveryStoredValue) {
    writeStore({{"first", 1},
                {"reset", 1},
                {"level", 17},
                {"levelHarder1", 4},
                {"levelHarder2", 3},
                {"levelHarder3", 2},
                {"language", 1},
                {"skin", 101},
                {"skin101", 1},
                {"indicator", 2},
                {"time", 12.5},
                {"mins", 59.0},
                {"greenCollision", 9},
                {"redCollision", 8},
                {"adsWatched", 2},
                {"whatTime", 1}});
    makeGame();
    // Neither variable has a key in the store above, and both are changed after the game is built,
    // so the zeros below must come from loading scene 0.
    Levels::gamamode = 999;
    Levels::random = 1;
    ASSERT_TRUE(load(0));
    EXPECT_EQ(Levels::gamamode, 0);
    EXPECT_EQ(Levels::random, 0);
    EXPECT_EQ(Levels::level, 17);
    EXPECT_EQ(LevelChooserHarder2::LevelHarder2, 3);
    EXPECT_EQ(TextFont::language, 1);
    EXPECT_EQ(Player::currentSkin, 101);
    EXPECT_EQ(SkinShopChoose::skin101, 1);
    EXPECT_EQ(Pause_Menu::indicator, 2);
    EXPECT_FLOAT_EQ(ShopQuest::Time, 12.5f);
    EXPECT_FLOAT_EQ(ShopQuest::mins, 59.0f);
    EXPECT_EQ(ShopQuest::RedCollision, 8);
    frames(1);
    EXPECT_EQ(world().scenes().activeIndex(), 0);  // not a first run
}

// The one-time rebuild of the skin unlocks, for stores with "first" = 1 and no "reset".
TEST_F(StartUp, OneTimeSkinRebuildDerivesTheFlagsFromProgress) {
    struct Case {
        const char* what;
        json store;
        std::vector<const char*> unlocked;  // every other cleared flag is stored as 0
    };
    // The first two cases differ in level alone: both open skin100 and skin101 at 200 minutes,
    // while going from level 45 to 160 adds skin3 to skin7. In the third, skin201 stays 0. The
    // last has no progress, so the stored 1 of skin5 and skin300 must turn into 0.
    const std::vector<Case> cases = {
        {"level 45, 200 minutes", {{"level", 45}, {"mins", 200.0}}, {"skin1", "skin2", "skin100", "skin101"}},
        {"level 160",
         {{"level", 160}, {"mins", 200.0}},
         {"skin1", "skin2", "skin3", "skin4", "skin5", "skin6", "skin7", "skin100", "skin101"}},
        {"door and advert counters",
         {{"redCollision", 400}, {"greenCollision", 799}, {"adsWatched", 3}},
         {"skin200", "skin300"}},
        {"stale flags are cleared", {{"skin5", 1}, {"skin300", 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json store = c.store;
        // With "first" at 1 and "reset" absent, the loader rebuilds the flags. skin103 and skin301
        // lie outside the rebuild and must keep their 1, while the picked skin and the indicator
        // go to 0 in memory but stay 5 and 3 in the store.
        store["first"] = 1;
        store["skin"] = 5;
        store["indicator"] = 3;
        store["skin103"] = 1;
        store["skin301"] = 1;
        startWith(store);
        for (const char* key : {"skin1", "skin2", "skin3", "skin4", "skin5", "skin6", "skin7", "skin100",
                                "skin101", "skin102", "skin200", "skin201", "skin300"}) {
            bool on = std::find_if(c.unlocked.begin(), c.unlocked.end(),
                                   [&](const char* k) { return std::string(k) == key; }) != c.unlocked.end();
            EXPECT_EQ(prefs().getInt(key, -1), on ? 1 : 0) << key;
        }
        for (auto& [key, flag] : SkinShopChoose::flags()) {
            // Memory and store must agree after the rebuild. skin0 is left out because it is 1 in
            // memory without a key, which would compare 1 with -1; skin103 and skin301 have checks
            // of their own below.
            if (std::string(key) != "skin0" && std::string(key) != "skin103" &&
                std::string(key) != "skin301") {
                EXPECT_EQ(*flag, prefs().getInt(key, -1)) << key;
            }
        }
        EXPECT_EQ(SkinShopChoose::skin103, 1);
        EXPECT_EQ(SkinShopChoose::skin301, 1);
        EXPECT_EQ(Player::currentSkin, 0);
        EXPECT_EQ(prefs().getInt("skin"), 5);  // memory only
        EXPECT_EQ(Pause_Menu::indicator, 0);
        EXPECT_EQ(prefs().getInt("indicator"), 3);
        // This is what makes the rebuild happen once: the next start finds "reset" at 1 and only
        // loads.
        EXPECT_EQ(prefs().getInt("reset"), 1);
        EXPECT_FALSE(prefs().hasKey("skin0"));
        game.reset();
    }
}

TEST_F(StartUp, AfterTheRebuildFlagsAreOnlyLoaded) {
    // Level 45 leaves skin4 at 0 in the rebuild cases, yet here the stored 1 survives at level 19:
    // with "reset" at 1, the flags are not derived from progress again.
    startWith({{"first", 1},
               {"reset", 1},
               {"level", 19},
               {"mins", 70.0},
               {"skin100", 1},
               {"skin1", 1},
               {"skin4", 1}});
    EXPECT_EQ(SkinShopChoose::skin1, 1);
    EXPECT_EQ(SkinShopChoose::skin100, 1);
    EXPECT_EQ(SkinShopChoose::skin4, 1);
    EXPECT_EQ(Pause_Menu::indicator, 0);  // the menu's check finds nothing new
    // A rebuild would have stored a 0 for the locked skin2, so the missing key shows that none
    // ran.
    EXPECT_FALSE(prefs().hasKey("skin2"));
}

namespace {

// Takes the place of the store and keeps the keys in the order of the calls, dropping the values.
// Floats get a suffix, so "mins" written through setInt would be recorded as plain "mins" and not
// match "mins:float".
class Recorder : public PrefWriter {
  public:
    std::vector<std::string> keys;
    void setInt(const std::string& key, int) override { keys.push_back(key); }
    void setFloat(const std::string& key, float) override { keys.push_back(key + ":float"); }
};

}  // namespace

TEST(SaveOrder, FullSavesWriteTheirKeysInOrder) {
    const std::vector<std::string> quit = {
        "level",        "levelHarder1", "soundOn", "musicOn",    "deathAd",    "levelAd",
        "first",        "language",     "skin",    "time:float", "mins:float", "greenCollision",
        "redCollision", "adsWatched",   "skin0",   "skin1",      "skin2",      "skin3",
        "skin4",        "skin5",        "skin6",   "skin7",      "skin100",    "skin101",
        "skin102",      "skin103",      "skin200", "skin201",    "skin300",    "skin301",
        "indicator",    "reset"};
    std::vector<std::string> pause = quit;
    // A pausing save differs from a quitting one by this single key, written before the rest.
    pause.insert(pause.begin(), "adLoad");
    for (bool pausing : {true, false}) {
        Recorder r;
        Save::fullSave(r, pausing);
        EXPECT_EQ(r.keys, pausing ? pause : quit);
    }
    Recorder levels, settings, reklama;
    Save::saveLevels(levels);
    Save::saveSettings(settings);
    Save::saveReklama(reklama);
    EXPECT_EQ(levels.keys, (std::vector<std::string>{"level", "levelHarder1"}));
    EXPECT_EQ(settings.keys, (std::vector<std::string>{"soundOn", "musicOn"}));
    EXPECT_EQ(reklama.keys, (std::vector<std::string>{"deathAd", "levelAd"}));
}

TEST_F(StartUp, PauseSaveWritesCurrentValuesButNotTheLaterFrontiers) {
    startWith({{"first", 1}, {"reset", 1}, {"levelHarder2", 5}, {"levelHarder3", 6}, {"lives", 2}});
    Levels::level = 77;
    LevelChooserHarder2::LevelHarder2 = 2;
    ShopQuest::mins = 4;
    world().appPause();
    EXPECT_EQ(prefs().getInt("adLoad", -1), 0);
    EXPECT_EQ(prefs().getInt("level"), 77);
    EXPECT_FLOAT_EQ(prefs().getFloat("mins"), 4.0f);
    // The store had no "levelAd", so this is the class default: a save also writes values that the
    // player has not changed.
    EXPECT_EQ(prefs().getInt("levelAd"), -7);
    EXPECT_EQ(prefs().getInt("levelHarder2"), 5);
    EXPECT_EQ(prefs().getInt("levelHarder3"), 6);
    EXPECT_EQ(prefs().getInt("lives"), 2);
}

TEST_F(StartUp, QuitSaveLeavesAdLoadAlone) {
    startWith({{"first", 1}, {"reset", 1}, {"adLoad", 7}});
    Levels::level = 12;
    world().appQuit();
    // The pause save writes 0 under this key, as the test above shows; a quit must not touch the
    // stored 7.
    EXPECT_EQ(prefs().getInt("adLoad"), 7);
    EXPECT_EQ(prefs().getInt("level"), 12);
}

TEST(GameState, EveryClassVariableStartsAtItsDefault) {
    // Other tests in the same process change these static members, so they are put back before the
    // dump is taken.
    tint::ClassVariables::instance().resetAll();
    json dump = tint::ClassVariables::instance().dump();
    const std::vector<std::pair<const char*, json>> defaults = {
        {"Levels.level", 1},
        {"Levels.gamamode", 0},
        {"Levels.random", 0},
        {"LevelChooser.mode", 0},
        {"LevelChooserHarder1.LevelHarder1", 1},
        {"LevelChooserHarder2.LevelHarder2", 1},
        {"LevelChooserHarder3.LevelHarder3", 1},
        {"Player.PlusLevel", 8},
        {"Player.Harders", 27},
        {"Player.levelCount", 160},
        {"Player.DoorColor", 0},
        {"Player.hasClone", 0},
        {"Player.currentSkin", 0},
        {"Load.firstTime", 0},
        {"Load.reset", 0},
        {"Training.WhatTime", 0},
        {"AimStart.firstTime", 0},
        {"MissionsPlay.lifes", 3},
        {"MissionsPlay.etap", 0},
        {"Force.color", 0.0},
        {"Force.move", 0},
        {"Force.crossing", 0},
        {"Force.DoorPosX", 0.0},
        {"Force.DoorPosY", 0.0},
        {"Force.DoorAngle", 0.0},
        {"Exit.keycount", 0},
        {"Aim.WhatMode", 0},
        {"Aim.collect", 0},
        {"Book.color", 0},
        {"SkinShopChoose.skin0", 1},
        {"SkinShopChoose.skin7", 0},
        {"SkinShopChoose.skin103", 0},
        {"SkinShopChoose.skin301", 0},
        {"Pause_Menu.indicator", 0},
        {"ShopQuest.Time", 0.0},
        {"ShopQuest.mins", 0.0},
        {"ShopQuest.GreenCollision", 0},
        {"ShopQuest.RedCollision", 0},
        {"ShopQuest.AdsWatched", 0},
        {"ShopQuest.AdsWatched1", 0},
        {"ShopQuest.WhatAd", 0},
        {"Shop.skinPicked", 0},
        {"TextShop.WhatText", 0},
        {"TextShop.text", nullptr},
        {"TextFont.language", 2},
        {"TurnMusic.musicOn", 1},
        {"TurnMusic.soundOn", 1},
        {"AdsManager.LevelAd", -7},
        {"AdsManager.deathAd", 0},
        {"AdsManager.ForSkin", 0},
        {"AdsManager.visible", 0},
        {"Music.play", 0},
        {"MenuMusic.play", 0},
        {"Music.firster", 0},
    };
    for (auto& [name, value] : defaults) {
        // Has to come before the lookup: operator[] on a non-const json object inserts null for a
        // missing name, and for TextShop.text null is the expected value.
        ASSERT_TRUE(dump.contains(name)) << name;
        EXPECT_EQ(dump[name], value) << name;
    }
    for (int n : {1, 2, 3, 4, 5, 6, 100, 101, 102, 200, 201, 300})
        EXPECT_EQ(dump["SkinShopChoose.skin" + std::to_string(n)], 0) << n;
}

// The command-line runner on a prepared store: a stored frontier of 161 means random play from Play.
// The menu ignores touches for its first 1.2 s (72 frames), so the press comes after that.
TEST_F(StartUp, HeadlessRunnerPlaysFromAPreparedStore) {
    writeStore({{"first", 1}, {"reset", 1}, {"level", 161}, {"language", 1}});
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(folder / "input.txt") << "80 press Play\n";
    std::string command = std::string(TINT_BINARY) + " --headless --seed 3 --prefs " + storeFile.string() +
                          " --scene 0 --frames 90 --input " + (folder / "input.txt").string() + " --dump " +
                          (folder / "dump.json").string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    json dump = json::parse(std::ifstream(folder / "dump.json"));
    EXPECT_EQ(dump["globals"]["Levels.random"], 1);
    EXPECT_EQ(dump["globals"]["Levels.level"], 161);
    // Level n sits at scene n + 8: level 1 is scene 9, and level 160, the last by
    // Player.levelCount, is scene 168. The frontier of 161 lies just past that.
    int scene = dump["scene"]["index"];
    EXPECT_GE(scene, 9);  // a drawn classic level: scene index 9 to 168
    EXPECT_LE(scene, 168);
    EXPECT_EQ(dump["prefs"]["level"]["int"], 161);
}

// What a rule hands the store keeper goes under its key at once; a variable or a name that the
// keeper does not know is a mistake in the code, and it says so rather than storing nothing.
TEST_F(StartUp, TheStoreKeeperStoresWhatItKnowsAndNamesWhatItDoesNot) {
    startWith({{"first", 1}, {"reset", 1}});
    LevelChooserHarder2::LevelHarder2 = 6;
    // The address tells the keeper which variable changed, and its present value is stored. The
    // pause and quit saves leave out "levelHarder2", so a new value has to reach the store this
    // way.
    tint::StateChanges::changed(world(), &LevelChooserHarder2::LevelHarder2);
    EXPECT_EQ(prefs().getInt("levelHarder2"), 6);
    SkinShopChoose::skin201 = 1;
    tint::StateChanges::changed(world(), &SkinShopChoose::skin201);
    EXPECT_EQ(prefs().getInt("skin201"), 1);
    tint::StateChanges::changed(world(), "JoysticSize.scale.y", 1.25f);
    EXPECT_FLOAT_EQ(prefs().getFloat("sizeY"), 1.25f);
    int unknown = 0;
    EXPECT_THROW(tint::StateChanges::changed(world(), &unknown), std::invalid_argument);
    // Written out instead of EXPECT_THROW because the message has to contain the unknown name.
    // Without ADD_FAILURE, a call that did not throw would pass unnoticed.
    try {
        tint::StateChanges::changed(world(), "Training.WhatTxt", 2);
        ADD_FAILURE() << "an unknown name was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Training.WhatTxt"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(prefs().hasKey("whatText1"));
}
