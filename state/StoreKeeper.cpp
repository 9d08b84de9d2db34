#include "state/StoreKeeper.h"

#include <stdexcept>
#include <string>

#include "ads/AdsManager.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/LevelChooserHarder3.h"
#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "flow/Training.h"
#include "levels/UserLevels.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "player/Player.h"
#include "settings/ColourSymbols.h"
#include "settings/TextFont.h"
#include "settings/TurnMusic.h"
#include "skins/ShopQuest.h"
#include "skins/SkinShopChoose.h"
#include "state/Load.h"
#include "state/Save.h"

namespace {

// A class-level variable stored at once under its key; or, for a pair stored together, by its saver.
struct AtOnce {
    const void* variable;
    const char* key;
    void (*saver)(tint::PrefStore&) = nullptr;
};

const AtOnce kAtOnce[] = {
    {&Levels::level, "level"},
    {&LevelChooserHarder1::LevelHarder1, "levelHarder1"},
    {&LevelChooserHarder2::LevelHarder2, "levelHarder2"},
    {&LevelChooserHarder3::LevelHarder3, "levelHarder3"},
    {&MissionsPlay::lifes, "lives"},
    {&Training::WhatTime, "whatTime"},
    {&TextFont::language, "language"},
    {&ColourSymbols::on, ColourSymbols::kStoreKey},
    {&ShopQuest::GreenCollision, "greenCollision"},
    {&ShopQuest::RedCollision, "redCollision"},
    {&ShopQuest::AdsWatched, "adsWatched"},
    {&AdsManager::deathAd, "deathAd", &Save::saveReklama},
    {&AdsManager::LevelAd, "levelAd", &Save::saveReklama},
    {&TurnMusic::musicOn, "musicOn", &Save::saveSettings},
    {&TurnMusic::soundOn, "soundOn", &Save::saveSettings},
    {&Player::currentSkin, "skin", &Save::saveSkins},  // with the unlocks and counters the cards show
};

// Float class-level variables stored at once.
const AtOnce kAtOnceFloats[] = {
    {&ShopQuest::Time, "time"},
    {&ShopQuest::mins, "mins"},
};

// Values that no class-level variable holds: the components' own fields, and the start of a stage.
struct Named {
    std::string_view name;
    const char* key;
};

const Named kNamed[] = {
    {"MissionsPlay.lifes", "lives"},            // a new stage's lives, before the stage holds them
    {"MissionsPlay.timeLeft", "timeLeft"},      // the stage clock
    {"Training.WhatText", "whatText1"},         // how far the training dialogue has come
    {"Training.WhatTextFiol", "whatTextFiol"},  // and the violet one
    {"JoysticSize.scale.x", "sizeX"},
    {"JoysticSize.scale.y", "sizeY"},
};

// Class-level variables of state/ itself that a rule sets through the keeper.
struct Owned {
    std::string_view name;
    int* variable;
    const char* key;
};

const Owned kOwned[] = {
    {"Load.firstTime", &Load::firstTime, "first"},
};

const char* keyOf(std::string_view name) {
    for (const Named& n : kNamed)
        if (n.name == name) return n.key;
    throw std::invalid_argument("the store keeps no value named " + std::string(name));
}

StoreKeeper keeper;
[[maybe_unused]] const bool registered = tint::StateChanges::setKeeper(keeper);

}  // namespace

void StoreKeeper::changed(tint::World& world, const void* variable) {
    tint::PrefStore& prefs = world.prefs();
    // The floats first: the play clock writes them every frame.
    for (const AtOnce& row : kAtOnceFloats)
        if (row.variable == variable) return prefs.setFloat(row.key, *static_cast<const float*>(variable));
    for (const AtOnce& row : kAtOnce)
        if (row.variable == variable) {
            if (row.saver) return row.saver(prefs);
            return prefs.setInt(row.key, *static_cast<const int*>(variable));
        }
    for (auto& [key, flag] : SkinShopChoose::flags())
        if (flag == variable) return prefs.setInt(key, *flag);
    throw std::invalid_argument("the store keeps no such class-level variable");
}

void StoreKeeper::changed(tint::World& world, std::string_view name, int value) {
    // An own level won: its key is made from the file's name, so no table can list it.
    if (name.starts_with(UserLevels::kStoreKeyPrefix)) return world.prefs().setInt(std::string(name), value);
    for (const Owned& o : kOwned)
        if (o.name == name) {
            *o.variable = value;
            return world.prefs().setInt(o.key, value);
        }
    world.prefs().setInt(keyOf(name), value);
}

void StoreKeeper::changed(tint::World& world, std::string_view name, float value) {
    world.prefs().setFloat(keyOf(name), value);
}
