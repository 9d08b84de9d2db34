#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tint {

// Files named by the game's data or by the command line. Only regular files of a sane size are
// read: a device, a pipe or a folder given by mistake (or on purpose) must end in a clear message,
// not in a read that never ends or fills the memory.
class DataFile {
  public:
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;  // scenes, templates, level files, sprites
    // Numbers in data files: finite and well inside what the playfield and the physics can hold.
    static constexpr double kMaxMagnitude = 1e6;

    // Empty when the file may be read; else why not ("is a directory", "is larger than 16 MB").
    static std::string problem(const std::filesystem::path& file, std::uintmax_t maxBytes = kMaxBytes);
    // The whole file, or none with `problem` set to a reason naming the file.
    static std::optional<std::string> read(const std::filesystem::path& file, std::string& problem,
                                           std::uintmax_t maxBytes = kMaxBytes);

    // A JSON file (scene, template, build list) whole; a SceneError naming the file, and the line and
    // column of bad JSON, when it cannot be read.
    static nlohmann::json readJson(const std::filesystem::path& file);

    static bool saneNumber(double v);
};

}  // namespace tint
