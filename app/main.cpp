/*
 * Parses the command line, finds the game data, checks one against the other and hands over to one
 * of four modes. The exit code is 2 when parsing or the launch check refuses the run, and 1 when
 * --check finds problems or a mode throws. --help and --version are answered before the data
 * folder is looked for, so they work without one. Of --check, --solve and --headless, the first in
 * that order wins; the window is what remains.
 */
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/LaunchCheck.h"
#include "app/SceneFileRun.h"
#include "app/SceneCheck.h"
#include "app/SolveCommand.h"
#include "app/WindowCommand.h"
#include "platform/core/Log.h"
#include "platform/core/StopSignal.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/view/DisplayMode.h"

using namespace tint;

namespace {

bool writeDump(World& world, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Names from level files may hold bytes that are not UTF-8; they are replaced, not fatal.
    out << world.dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
    // seen by the test below.
    out.close();
    if (!out) {
        Log::error("cannot write the dump to " + file.string());
        return false;
    }
    return true;
}

int runHeadless(const CommandLine& cli, const std::filesystem::path& assets) {
    HeadlessGame::Options options;
    options.assets = assets;
    options.prefsFile = cli.prefs;
    std::optional<InputScript> script;
    if (cli.input) script = InputScript::load(*cli.input);
    // A recording replays from the seed the window ran with.
    options.seed = cli.seedGiven ? cli.seed : script && script->seed() ? *script->seed() : 1;
    HeadlessGame game(options);
    if (auto* display = game.world().service<DisplayMode>()) display->developer = cli.developer;
    if (cli.sceneFile) playsAsReplay();
    // A relative path would be joined to the assets folder, so it is first resolved against the
    // current folder.
    bool loaded = cli.sceneFile ? game.loadSceneFile(std::filesystem::absolute(*cli.sceneFile))
                                : game.loadScene(cli.scene);
    if (!loaded) return 1;
    game.run(cli.frames.value_or(std::numeric_limits<int>::max()), script ? &*script : nullptr);
    // The quit hooks run before the dump, so the file shows the state they leave.
    game.quit();
    if (cli.dump && !writeDump(game.world(), *cli.dump)) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cli;
    try {
        cli = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "tintmaze: %s\n%s", e.what(), CommandLine::usage(docsFolder().string()).c_str());
        return 2;
    }
    if (cli.help) {
        std::fputs(CommandLine::usage(docsFolder().string()).c_str(), stdout);
        return 0;
    }
    if (cli.version) {
        std::fputs(CommandLine::versionText().c_str(), stdout);
        return 0;
    }
    StopSignal::install();
    std::filesystem::path assets = cli.assets ? *cli.assets : Assets::locate(argc > 0 ? argv[0] : nullptr);
    assets = std::filesystem::absolute(assets);
    // --check reports a folder without a build list itself, as a failed check.
    if (auto problem = cli.check ? std::nullopt : launchProblem(cli, assets)) {
        std::fprintf(stderr, "tintmaze: %s\n", problem->c_str());
        return 2;
    }
    try {
        if (cli.check) return checkScenes(assets) ? 0 : 1;
        if (cli.solve) return solveLevel(cli, assets);
        if (cli.headless) return runHeadless(cli, assets);
        return runWindow(cli, assets);
    } catch (const std::exception& e) {
        Log::error(e.what());
        return 1;
    }
}
