// The game in the browser page: the page passes its address's settings (?scene=N, ?seed=N,
// ?input=URL) as the desktop's flags.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include <stdexcept>

#include "app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/web/WebGame.h"

using namespace tint;

int main(int argc, char** argv) {
    // The page plays an input script in its window, which the desktop's flags keep for --headless.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> input;
    if (auto at = std::find(args.begin(), args.end(), "--input"); at != args.end() && at + 1 != args.end()) {
        input = *(at + 1);
        args.erase(at, at + 2);
    }
    CommandLine cli;
    try {
        cli = CommandLine::parse(args);
    } catch (const std::invalid_argument& e) {
        Log::error(std::string("the page's settings: ") + e.what());
        return 2;
    }
    WebOptions options;
    if (cli.assets) options.assets = *cli.assets;
    if (cli.seedGiven) options.seed = cli.seed;
    options.scene = cli.scene;
    options.sceneFile = cli.sceneFile;
    if (input) options.input = *input;
    options.developer = cli.developer;
    try {
        startWebGame(options);
    } catch (const std::exception& e) {
        Log::error(e.what());
        return 1;
    }
    return 0;
}
