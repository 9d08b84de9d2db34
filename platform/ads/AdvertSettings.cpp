/*
 * Builds the advert settings in layers: a built-in provider name, then the shipped file, then the
 * player's file, each read over the result of the one before. A bad file or field costs only a
 * warning. For example, shipped units "a" and "b" with a player's file holding only provider
 * "none" give "none", "a" and "b".
 */
#include "platform/ads/AdvertSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"

namespace tint {

namespace {
namespace fs = std::filesystem;

void readField(const nlohmann::json& doc, const char* field, std::string& into, const fs::path& file) {
    if (!doc.contains(field)) return;
    const auto& v = doc[field];
    if (!v.is_string()) {
        Log::warning(file.string() + ": field '" + field + "' must be text; kept '" + into + "'");
        return;
    }
    into = v.get<std::string>();
}

bool knownProvider(const std::string& name) {
    return name == "local" || name == "none" || name == "script";
}
}  // namespace

AdvertSettings AdvertSettings::read(const fs::path& file, AdvertSettings base) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return base;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text comes back as a discarded value, which the check below
    // catches along with a file that did not open.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        Log::warning(file.string() + ": not a JSON object of advert settings; using the defaults");
        return base;
    }
    // Read into a copy, so an unknown name is refused before it can replace the value in `base`.
    std::string provider = base.provider;
    readField(doc, "provider", provider, file);
    if (knownProvider(provider))
        base.provider = provider;
    else
        Log::warning(file.string() + ": field 'provider' must be local, none or script, not '" + provider +
                     "'; kept '" + base.provider + "'");
    readField(doc, "rewardedUnit", base.rewardedUnit, file);
    readField(doc, "interstitialUnit", base.interstitialUnit, file);
    return base;
}

AdvertSettings AdvertSettings::forRun(const fs::path& assetsFolder, const fs::path& dataFolder) {
    AdvertSettings defaults;
    // read() checks the provider even when the file leaves it out, so the starting value must
    // itself be a known name.
    defaults.provider = "local";
    defaults = read(assetsFolder / kFileName, defaults);
    if (dataFolder.empty()) return defaults;
    fs::path own = dataFolder / kFileName;
    std::error_code ec;
    if (!fs::exists(own, ec)) {
        fs::create_directories(dataFolder, ec);
        // The new copy holds every field, so on later runs it outranks the shipped file in each
        // one the player leaves in.
        std::string error = AtomicFile::replace(own, defaults.toJson());
        if (!error.empty()) Log::warning(own.string() + ": cannot write the advert settings: " + error);
        return defaults;
    }
    return read(own, defaults);
}

std::string AdvertSettings::toJson() const {
    nlohmann::json doc = {
        {"provider", provider}, {"rewardedUnit", rewardedUnit}, {"interstitialUnit", interstitialUnit}};
    return doc.dump(2) + "\n";
}

}  // namespace tint
