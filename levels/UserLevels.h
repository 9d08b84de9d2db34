#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tint {
class Assets;
}

// The player's own level files, in $XDG_DATA_HOME/tintmaze/levels/ (~/.local/share/tintmaze/levels/):
// read as data only, each through the same expander and checks as a shipped level.
class UserLevels {
  public:
    struct Level {
        std::filesystem::path file;
        std::string shownName;  // the file's name without ".level", safe to show
        std::string storeKey;   // where the store keeps that it was won
        std::string problem;    // why it cannot be played, or empty
    };

    static constexpr std::size_t kMaxLevels = 500;
    static constexpr const char* kStoreKeyPrefix = "ownLevel.";
    static constexpr const char* kBase = "level_base";  // the only level template an own level may name

    static std::filesystem::path folder();
    // The ".level" files of the folder, sorted by name, at most kMaxLevels; a missing folder is empty.
    static std::vector<Level> list(const std::filesystem::path& folder, const tint::Assets& assets);
    // Text from outside (a file name) as the screen shows it: valid UTF-8 stays, every control
    // character or byte that is not UTF-8 becomes \xNN, and it is cut to about `limit` characters.
    static std::string shown(const std::string& bytes, std::size_t limit = 48);
    // "ownLevel." and a hash of the file name: any name gives a plain key.
    static std::string storeKeyOf(const std::string& fileName);
};
