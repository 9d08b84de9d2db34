// Every world starts from the stored game state, not only the start scene. A run that begins on
// another scene (--scene, --scene-file) would otherwise play on defaults and its pause and quit
// saves would write those defaults over the player's progress.
#include "ads/AdsManager.h"
#include "platform/core/World.h"
#include "platform/core/SystemLanguage.h"
#include "platform/core/WorldSetup.h"
#include "platform/prefs/PrefStore.h"
#include "settings/ColourSymbols.h"
#include "settings/TextFont.h"
#include "settings/TurnMusic.h"
#include "state/Load.h"

namespace {

void loadIfStored(const tint::PrefStore& prefs, const char* key, int& into) {
    into = prefs.getInt(key, into);
}

[[maybe_unused]] const bool registered = tint::WorldSetup::add([](tint::World& world) {
    const tint::PrefStore& prefs = world.prefs();
    Load::loadStored(prefs);
    // Until the player chooses, the game speaks the desktop's language: Russian for Russian, else English.
    if (auto* system = world.service<tint::SystemLanguage>(); system && !prefs.hasKey("language"))
        TextFont::language = system->code() == "ru" ? 2 : 1;
    // Keys whose own readers sit in the music and advert objects, which the full saves also write.
    loadIfStored(prefs, "musicOn", TurnMusic::musicOn);
    loadIfStored(prefs, "soundOn", TurnMusic::soundOn);
    loadIfStored(prefs, "levelAd", AdsManager::LevelAd);
    loadIfStored(prefs, "deathAd", AdsManager::deathAd);
    loadIfStored(prefs, ColourSymbols::kStoreKey, ColourSymbols::on);
});

}  // namespace
