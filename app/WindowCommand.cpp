/*
 * Copies the options into a WindowOptions and hands it to runWindowGame, whose result becomes the
 * exit code.
 */
#include "app/WindowCommand.h"

#include <random>

#include "app/CommandLine.h"
#include "app/SceneFileRun.h"
#include "platform/headless/InputScript.h"
#include "platform/sdl/WindowGame.h"

namespace tint {

int runWindow(const CommandLine& cli, const std::filesystem::path& assets) {
    WindowOptions window;
    window.assets = assets;
    window.prefsFile = cli.prefs;
    window.seed = cli.seedGiven ? cli.seed : static_cast<std::uint32_t>(std::random_device{}());
    // Replaces the random seed with the script's own, or 1 if it has none, so that the watched
    // input meets the same random numbers on each run; --seed still wins.
    if (cli.watch && !cli.seedGiven) window.seed = InputScript::load(*cli.watch).seed().value_or(1);
    window.watch = cli.watch;
    window.scene = cli.scene;
    if (cli.sceneFile) {
        window.sceneFile = std::filesystem::absolute(*cli.sceneFile);
        window.beforeFirstScene = playsAsReplay;
    }
    window.frames = cli.frames;
    window.screenshot = cli.screenshot;
    window.fullscreen = cli.fullscreen;
    window.developer = cli.developer;
    window.reportFirstFrame = cli.reportFirstFrame;
    window.record = cli.record;
    return runWindowGame(window);
}

}  // namespace tint
