/*
 * Registers a set-up step that gives a world its advert service, built with a headless provider.
 * Where there is a window, useWindowAdverts() picks the provider again from the settings the
 * service already holds, so the files are not read twice.
 */
#include "platform/ads/AdvertSetup.h"

#include "platform/ads/Adverts.h"
#include "platform/ads/LocalAdverts.h"
#include "platform/ads/NoAdverts.h"
#include "platform/ads/ScriptedAdverts.h"
#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"
#include "platform/prefs/PrefStore.h"

namespace tint {

std::unique_ptr<AdvertProvider> makeAdvertProvider(const std::string& setting, bool window) {
    // Tested before `window`, so adverts that are switched off stay off there too.
    if (setting == "none") return std::make_unique<NoAdverts>();
    if (window) return std::make_unique<LocalAdverts>();
    return std::make_unique<ScriptedAdverts>();
}

void useWindowAdverts(World& world) {
    Adverts* adverts = world.service<Adverts>();
    if (!adverts) return;
    adverts->useProvider(makeAdvertProvider(adverts->settings().provider, true));
}

namespace {
const bool registered = WorldSetup::add([](World& world) {
    // An empty preference path is passed on as an empty data folder, so such a run uses the
    // shipped defaults and writes no file.
    const std::filesystem::path& store = world.prefs().path();
    AdvertSettings settings =
        AdvertSettings::forRun(world.assets().root(), store.empty() ? store : store.parent_path());
    world.addService(std::make_unique<Adverts>(makeAdvertProvider(settings.provider, false), settings));
});
}  // namespace

}  // namespace tint
