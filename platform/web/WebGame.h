#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tint {

struct WebOptions {
    std::filesystem::path assets = "/assets";
    std::uint32_t seed = 1;
    int scene = 0;
    std::optional<std::filesystem::path> sceneFile;
    std::optional<std::filesystem::path> input;  // an input script, played as --input plays it
    bool developer = false;
};

// The game in the page: the browser's frames, drawing on its canvas, its touches, keys and
// gamepads, Web Audio, and progress kept in browser storage. Starts the page's frame loop and
// returns; the game runs until the page closes.
void startWebGame(const WebOptions& options);

}  // namespace tint
