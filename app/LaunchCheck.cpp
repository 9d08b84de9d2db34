/*
 * Looks for reasons not to start, reading the file system but writing nothing. launchProblem runs
 * the checks in turn and returns the first complaint: the data folder, the folders of the output
 * files, the scene index, then the input scripts. The data folder goes first because the scene
 * check reads scenes.json from it. An empty optional means no complaint, and is also the answer
 * for an output file or script that was not named.
 */
#include "app/LaunchCheck.h"

#include <stdexcept>
#include <system_error>

#include "app/CommandLine.h"
#include "platform/core/BuildList.h"
#include "platform/core/SceneError.h"
#include "platform/headless/InputScript.h"

namespace tint {

namespace {
namespace fs = std::filesystem;

// The game writes these files but makes no folder for them: a typo must not leave folders behind.
std::optional<std::string> outputProblem(const char* flag, const std::optional<fs::path>& file) {
    if (!file) return std::nullopt;
    // Made absolute first: a bare out.png has an empty parent path, whereas its absolute form
    // gives the current folder. The error_code below makes a folder that cannot be examined count
    // as missing instead of throwing.
    fs::path folder = fs::absolute(*file).parent_path();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return std::nullopt;
    return std::string(flag) + " " + file->string() + ": the folder " + folder.string() + " does not exist";
}

std::optional<std::string> assetsProblem(const CommandLine& cli, const fs::path& assets) {
    std::error_code ec;
    std::string what = cli.assets ? "--assets " + cli.assets->string() : "the game data folder " + assets.string();
    if (!fs::is_directory(assets, ec)) return what + ": there is no such folder";
    // A level or scene file of one's own needs the data (templates, pictures) but no build list.
    bool ownFile = cli.sceneFile || (cli.solve && cli.solveFile);
    if (ownFile || fs::is_regular_file(assets / "scenes.json", ec)) return std::nullopt;
    return what + ": not a game data folder (it has no scenes.json)";
}

bool holds(const BuildList& list, int index) {
    for (auto& e : list.scenes())
        if (e.index == index) return true;
    for (auto& lane : list.lanes())
        for (auto& e : lane.scenes)
            if (e.index == index) return true;
    return false;
}

// A malformed build list is left to the run, which reports it with the file and entry.
std::optional<std::string> sceneProblem(const CommandLine& cli, const fs::path& assets) {
    // Only an explicit --scene is checked, and not when a scene or level file takes its place; the
    // default index 0 is let through.
    if (!cli.sceneGiven || cli.sceneFile || (cli.solve && cli.solveFile)) return std::nullopt;
    BuildList list;
    try {
        list.loadBuildList(assets / "scenes.json");
    } catch (const SceneError&) {
        return std::nullopt;
    }
    if (holds(list, cli.scene)) return std::nullopt;
    return "--scene " + std::to_string(cli.scene) + ": the build list " + (assets / "scenes.json").string() +
           " has no scene with that index";
}

std::optional<std::string> scriptProblem(const std::optional<fs::path>& file) {
    if (!file) return std::nullopt;
    try {
        // Loaded just to see whether it parses; the result is dropped and the run loads the script
        // again.
        InputScript::load(*file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> launchProblem(const CommandLine& cli, const fs::path& assets) {
    if (auto p = assetsProblem(cli, assets)) return p;
    for (auto [flag, file] : {std::pair{"--screenshot", &cli.screenshot}, std::pair{"--dump", &cli.dump},
                              std::pair{"--record", &cli.record}, std::pair{"--prefs", &cli.prefs}})
        if (auto p = outputProblem(flag, *file)) return p;
    if (auto p = sceneProblem(cli, assets)) return p;
    if (auto p = scriptProblem(cli.input)) return p;
    return scriptProblem(cli.watch);
}

fs::path docsFolder() {
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (!ec) {
        // Two levels up from the program: /opt/game/bin/tintmaze gives /opt/game, to which
        // TINT_DOC_DIR is added. Without a README.md there the source tree is the answer.
        fs::path installed = exe.parent_path().parent_path() / TINT_DOC_DIR;
        if (fs::is_regular_file(installed / "README.md", ec)) return installed;
    }
    return TINT_SOURCE_DIR;
}

}  // namespace tint
