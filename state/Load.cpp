/*
 * Brings the stored progress, settings and skin flags into the static variables other classes
 * keep, then does two one-time jobs: sending a first run to training, and rebuilding the skin
 * unlocks of a store that has not had it done. Loading has to come first, because both jobs are
 * chosen by stored flags and the rebuild judges by the loaded level, minutes and counters.
 */
#include "state/Load.h"

#include <string>

#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/LevelChooserHarder3.h"
#include "flow/Levels.h"
#include "flow/Pause_Menu.h"
#include "flow/Training.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "player/Player.h"
#include "settings/TextFont.h"
#include "skins/ShopQuest.h"
#include "skins/SkinShopChoose.h"

// Here and in the next variable 0 means not done yet; each is set to 1 in memory and in the store
// together, so the job is not repeated at the next start.
TINT_CLASS_VARIABLE(Load, firstTime);
TINT_CLASS_VARIABLE(Load, reset);

TINT_COMPONENT(Load) {}

namespace {

void loadInt(const tint::PrefStore& prefs, const std::string& key, int& into) {
    // The variable's present value is passed as the default, so a key that was never stored leaves
    // it as it is.
    into = prefs.getInt(key, into);
}

void loadFloat(const tint::PrefStore& prefs, const std::string& key, float& into) {
    into = prefs.getFloat(key, into);
}

// Unlocks a skin whose quest the stored progress already meets.
void unlockIf(tint::PrefStore& prefs, bool met, const char* key, int& flag) {
    // An unmet test leaves flag and key alone instead of clearing them, so the caller must clear
    // both beforehand.
    if (!met) return;
    flag = 1;
    prefs.setInt(key, 1);
}

}  // namespace

void Load::onCreate() {
    tint::PrefStore& prefs = world().prefs();
    Levels::random = 0;
    prefs.setInt("used", 0);
    Levels::gamamode = Levels::kClassic;
    world().time().setWantedFrameRate(60);
    loadStored(prefs);
    // A first run also marks the reset as done, which makes the test below fail: a new player has
    // no old unlocks to rebuild.
    if (firstTime == 0) {
        world().scenes().load(kTrainingScene);
        firstTime = 1;
        prefs.setInt("first", 1);
        reset = 1;
        prefs.setInt("reset", 1);
    }
    if (reset == 0) rebuildSkins(prefs);
}

void Load::loadStored(const tint::PrefStore& prefs) {
    loadInt(prefs, "whatTime", Training::WhatTime);
    loadInt(prefs, "first", firstTime);
    loadInt(prefs, "level", Levels::level);
    loadInt(prefs, "levelHarder1", LevelChooserHarder1::LevelHarder1);
    loadInt(prefs, "levelHarder2", LevelChooserHarder2::LevelHarder2);
    loadInt(prefs, "levelHarder3", LevelChooserHarder3::LevelHarder3);
    // Only the two languages have texts; another stored value would leave every label blank and
    // the language button (which flips 1 and 2) could never bring them back.
    if (const int language = prefs.getInt("language"); language == 1 || language == 2)
        TextFont::language = language;
    loadInt(prefs, "skin", Player::currentSkin);
    // Each entry pairs a store key with a pointer to its flag, so a skin added to that table is
    // loaded without a change here.
    for (auto& [key, flag] : SkinShopChoose::flags()) loadInt(prefs, key, *flag);
    loadInt(prefs, "indicator", Pause_Menu::indicator);
    loadFloat(prefs, "time", ShopQuest::Time);
    loadFloat(prefs, "mins", ShopQuest::mins);
    loadInt(prefs, "greenCollision", ShopQuest::GreenCollision);
    loadInt(prefs, "redCollision", ShopQuest::RedCollision);
    loadInt(prefs, "adsWatched", ShopQuest::AdsWatched);
    loadInt(prefs, "reset", reset);
}

void Load::rebuildSkins(tint::PrefStore& prefs) {
    using S = SkinShopChoose;
    // Falls back to skin 0, which stays unlocked, since the skin in use may be among those locked
    // again below.
    Player::currentSkin = 0;
    S::skin0 = 1;
    // skin103 and skin301 have no rebuild test, so they keep what was loaded.
    int* cleared[] = {&S::skin1,   &S::skin2,   &S::skin3,   &S::skin4,   &S::skin5,   &S::skin6,  &S::skin7,
                      &S::skin100, &S::skin101, &S::skin102, &S::skin200, &S::skin201, &S::skin300};
    for (int* flag : cleared) *flag = 0;
    Pause_Menu::indicator = 0;
    // Must name the same skins as the flags above: a key left out would keep its old 1 and bring
    // the skin back at the next load.
    for (const char* key : {"skin1", "skin2", "skin3", "skin4", "skin5", "skin6", "skin7", "skin100",
                            "skin101", "skin102", "skin200", "skin201", "skin300"})
        prefs.setInt(key, 0);
    const int level = Levels::level;
    const float mins = ShopQuest::mins;
    // The tests are independent, not a chain: level 85 meets 20, 40, 60 and 80, so skin1 to skin4
    // unlock and skin5 to skin7 stay 0.
    unlockIf(prefs, level >= 20, "skin1", S::skin1);
    unlockIf(prefs, level >= 40, "skin2", S::skin2);
    unlockIf(prefs, level >= 60, "skin3", S::skin3);
    unlockIf(prefs, level >= 80, "skin4", S::skin4);
    unlockIf(prefs, level >= 100, "skin5", S::skin5);
    unlockIf(prefs, level >= 130, "skin6", S::skin6);
    unlockIf(prefs, level >= 160, "skin7", S::skin7);
    // Minutes count the same way: 200 unlocks skin100 and skin101, but not skin102, which needs
    // 300.
    unlockIf(prefs, mins >= 60.0f, "skin100", S::skin100);
    unlockIf(prefs, mins >= 180.0f, "skin101", S::skin101);
    unlockIf(prefs, mins >= 300.0f, "skin102", S::skin102);
    unlockIf(prefs, ShopQuest::RedCollision >= 400, "skin200", S::skin200);
    unlockIf(prefs, ShopQuest::GreenCollision >= 800, "skin201", S::skin201);
    unlockIf(prefs, ShopQuest::AdsWatched >= 3, "skin300", S::skin300);
    reset = 1;
    prefs.setInt("reset", 1);
}
