#include "app/WindowCommand.h"

#include <random>

#include "app/CommandLine.h"
#include "platform/sdl/WindowGame.h"

namespace tint {

int runWindow(const CommandLine& cli, const std::filesystem::path& assets) {
    WindowOptions window;
    window.assets = assets;
    window.prefsFile = cli.prefs;
    window.seed = cli.seedGiven ? cli.seed : static_cast<std::uint32_t>(std::random_device{}());
    window.scene = cli.scene;
    if (cli.sceneFile) window.sceneFile = std::filesystem::absolute(*cli.sceneFile);
    window.frames = cli.frames;
    window.screenshot = cli.screenshot;
    window.fullscreen = cli.fullscreen;
    window.developer = cli.developer;
    window.reportFirstFrame = cli.reportFirstFrame;
    window.record = cli.record;
    return runWindowGame(window);
}

}  // namespace tint
