#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tint {

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool check = false;
    std::optional<std::filesystem::path> prefs;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    int scene = 0;
    std::optional<std::filesystem::path> sceneFile;
    std::optional<int> frames;
    std::optional<std::filesystem::path> input;
    std::optional<std::filesystem::path> watch;  // an input script played in the window
    std::optional<std::filesystem::path> dump;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> assets;
    bool fullscreen = false;
    bool developer = false;
    bool solve = false;
    std::optional<std::filesystem::path> solveFile;
    bool sceneGiven = false;
    bool reportFirstFrame = false;

    // Throws std::invalid_argument with a message for the user on an unknown flag or a bad value.
    static CommandLine parse(const std::vector<std::string>& args);
    // The usage text; `docs` names where the README and the other documents are.
    static std::string usage(const std::string& docs);
    static std::string versionText();
};

}  // namespace tint
