#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace tint {

struct WindowOptions {
    std::filesystem::path assets;
    std::optional<std::filesystem::path> prefsFile;  // none: the player's own store
    std::uint32_t seed = 1;
    int scene = 0;
    std::optional<std::filesystem::path> sceneFile;  // instead of a build-list index
    std::function<void()> beforeFirstScene;          // runs once the game's state is loaded
    std::optional<int> frames;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> record;  // the run's input as a replayable script
    // An input script played at its recorded pace; the player's input waits until it ends.
    std::optional<std::filesystem::path> watch;
    bool fullscreen = false;
    bool developer = false;
    // Prints the monotonic clock when the first frame is presented, for the start-up bench.
    bool reportFirstFrame = false;
};

// The game in a desktop window: real time, drawing, sound, mouse, touch, keyboard and gamepad.
int runWindowGame(const WindowOptions& options);

}  // namespace tint
