/*
 * Passes the level chosen on the command line to the solver and turns its report into output and
 * an exit code.
 */
#include "app/SolveCommand.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "solver/Solver.h"

namespace tint {

int solveLevel(const CommandLine& cli, const std::filesystem::path& assets) {
    LevelRun::Target target;
    if (cli.solveFile)
        target.file = std::filesystem::absolute(*cli.solveFile);
    else
        target.index = cli.scene;
    HeadlessGame::Options options;
    options.assets = assets;
    // A fixed default seed starts repeated solves of a level from the same random numbers.
    options.seed = cli.seedGiven ? cli.seed : 1;
    Solver::Report report = Solver::solve(target, options);
    // Printed before the result is tested, so failed attempts show figures too.
    std::fputs(Solver::figures(report).c_str(), stderr);
    if (!report.won) {
        std::fprintf(stderr, "tintmaze: cannot win %s: %s\n", report.level.c_str(), report.reason.c_str());
        return 1;
    }
    std::fputs(report.script.c_str(), stdout);
    return 0;
}

}  // namespace tint
