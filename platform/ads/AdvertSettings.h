#pragma once

#include <filesystem>
#include <string>

namespace tint {

// The advertising account's settings: which provider serves the adverts and the two advert unit
// identifiers. The shipped defaults are assets/adverts.json; the player's own copy, adverts.json in
// the data folder (beside the preference file), overrides them field by field.
struct AdvertSettings {
    std::string provider;  // "local", "none" or "script"
    std::string rewardedUnit;
    std::string interstitialUnit;

    static constexpr const char* kFileName = "adverts.json";

    // Reads `file` over `base`; a missing file changes nothing, a bad one or a bad field is logged
    // with the file and the field and leaves that value as it was.
    static AdvertSettings read(const std::filesystem::path& file, AdvertSettings base = {});
    // The defaults, then the data folder's file (written from the defaults when it is missing, so
    // the player finds it to edit). An empty data folder: the defaults only.
    static AdvertSettings forRun(const std::filesystem::path& assetsFolder,
                                 const std::filesystem::path& dataFolder);
    std::string toJson() const;
};

}  // namespace tint
