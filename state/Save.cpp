/*
 * Copies state held in other classes' static variables into a PrefWriter. The overloads that take
 * a PrefStore wrap it in a StoreWriter and call the PrefWriter ones, so a recorder receives the
 * same writes as the store. Pausing and quitting both go through fullSave, which reuses the level,
 * settings and advert savers and writes the rest itself.
 */
#include "state/Save.h"

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/Levels.h"
#include "flow/Pause_Menu.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "player/Player.h"
#include "settings/ColourSymbols.h"
#include "settings/TextFont.h"
#include "settings/TurnMusic.h"
#include "skins/ShopQuest.h"
#include "skins/SkinShopChoose.h"
#include "state/Load.h"
#include "state/WindowMemory.h"

TINT_COMPONENT(Save) {}

void StoreWriter::setInt(const std::string& key, int value) {
    prefs_.setInt(key, value);
}

void StoreWriter::setFloat(const std::string& key, float value) {
    prefs_.setFloat(key, value);
}

void Save::saveLevels(PrefWriter& out) {
    out.setInt("level", Levels::level);
    out.setInt("levelHarder1", LevelChooserHarder1::LevelHarder1);
}

void Save::saveSettings(PrefWriter& out) {
    out.setInt("soundOn", TurnMusic::soundOn);
    out.setInt("musicOn", TurnMusic::musicOn);
}

void Save::saveReklama(PrefWriter& out) {
    out.setInt("deathAd", AdsManager::deathAd);
    out.setInt("levelAd", AdsManager::LevelAd);
}

void Save::saveSkins(PrefWriter& out) {
    out.setInt("skin", Player::currentSkin);
    out.setFloat("time", ShopQuest::Time);
    out.setFloat("mins", ShopQuest::mins);
    out.setInt("adsWatched", ShopQuest::AdsWatched);
    for (auto [key, flag] : SkinShopChoose::flags()) out.setInt(key, *flag);
    out.setInt("indicator", Pause_Menu::indicator);
}

void Save::saveSkins(tint::PrefStore& prefs) {
    StoreWriter out(prefs);
    saveSkins(out);
}

namespace {

// The player's settings: language, music, sound, joystick size, full screen, the window's place,
// colour symbols.
bool isSetting(const std::string& key) {
    // A key not listed counts as progress: "sizeX" stays, "level" goes. A new setting has to be
    // added here, or a progress reset deletes it.
    for (const char* setting : {"language", "musicOn", "soundOn", "sizeX", "sizeY", WindowMemory::kFullscreen,
                                WindowMemory::kX, WindowMemory::kY, WindowMemory::kWidth, WindowMemory::kHeight,
                                ColourSymbols::kStoreKey})
        if (key == setting) return true;
    return false;
}

}  // namespace

// Changes the store only. The static variables keep the old progress, and a later fullSave would
// write it back unless they are reset first, as ResetProgress::Confirm does.
void Save::clearProgress(tint::PrefStore& prefs) {
    std::vector<std::string> progress;
    // Keys are collected first, because removing entries while looping over them could invalidate
    // the loop.
    for (const auto& entry : prefs.entries())
        if (!isSetting(entry.key)) progress.push_back(entry.key);
    for (const auto& key : progress) prefs.remove(key);
    prefs.flush();
}

// The harder-2 and harder-3 frontiers are stored only when they move, so they are not written here.
void Save::fullSave(PrefWriter& out, bool pausing, bool languageChosen) {
    if (pausing) out.setInt("adLoad", 0);
    saveLevels(out);
    saveSettings(out);
    saveReklama(out);
    out.setInt("first", Load::firstTime);
    // A language the player has not chosen yet (the desktop's) is not stored: it would fix it.
    if (languageChosen) out.setInt("language", TextFont::language);
    // The same keys as saveSkins, plus the two collision counters, which saveSkins leaves out.
    out.setInt("skin", Player::currentSkin);
    out.setFloat("time", ShopQuest::Time);
    out.setFloat("mins", ShopQuest::mins);
    out.setInt("greenCollision", ShopQuest::GreenCollision);
    out.setInt("redCollision", ShopQuest::RedCollision);
    out.setInt("adsWatched", ShopQuest::AdsWatched);
    for (auto& [key, flag] : SkinShopChoose::flags()) out.setInt(key, *flag);
    out.setInt("indicator", Pause_Menu::indicator);
    out.setInt("reset", Load::reset);
}

void Save::saveLevels(tint::PrefStore& prefs) {
    StoreWriter out(prefs);
    saveLevels(out);
}

void Save::saveSettings(tint::PrefStore& prefs) {
    StoreWriter out(prefs);
    saveSettings(out);
}

// StoreKeeper calls this when either counter changes, so the pair is stored together.
void Save::saveReklama(tint::PrefStore& prefs) {
    StoreWriter out(prefs);
    saveReklama(out);
}

void Save::onAppPause() {
    StoreWriter out(world().prefs());
    // The key's presence marks a choice. On a Russian desktop without the key, the variable starts
    // at 2 but is not written, so the next start asks the desktop again.
    fullSave(out, true, world().prefs().hasKey("language"));
}

void Save::onAppQuit() {
    StoreWriter out(world().prefs());
    fullSave(out, false, world().prefs().hasKey("language"));
}
