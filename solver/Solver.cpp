/*
 * Has the pilot fly a level, then replays the script it wrote on a second run built from the same
 * target and options. The report counts as won only after that replay wins too; each earlier
 * failure returns at once with its reason. The figures are text made from a finished report.
 */
#include "solver/Solver.h"

#include <cstdio>
#include <cstdlib>

#include "platform/headless/InputScript.h"
#include "solver/Pilot.h"

namespace {
// Allows 600 frames more than the pilot had, ten seconds at 60 frames each, so a win near the
// pilot's own limit still fits.
constexpr int kReplayFrameLimit = Pilot::kFrameLimit + 600;
}

Solver::Report Solver::solve(const LevelRun::Target& target, const tint::HeadlessGame::Options& options) {
    Report report;
    Pilot::Result flight;
    try {
        LevelRun run(target, options);
        report.level = run.label();
        flight = Pilot(run).fly();
    } catch (const std::exception& e) {
        // The run may have thrown before giving its label, so the name comes from the target: its
        // file, or "scene" and the index, -1 when none is set.
        report.level =
            target.file.empty() ? "scene " + std::to_string(target.index.value_or(-1)) : target.file.string();
        report.reason = e.what();
        return report;
    }
    // Copied before the win is tested, so a lost flight still reports its figures.
    report.routeCells = flight.routeCells;
    report.statesSearched = flight.statesSearched;
    report.plans = flight.plans;
    report.mechanics = flight.mechanics;
    if (!flight.won) {
        report.reason = flight.reason;
        return report;
    }
    report.gameSeconds = flight.winFrame / 60.0;
    std::string script =
        "# " + report.level + ", seed " + std::to_string(options.seed) + "\n" + flight.script;
    std::string why;
    if (!replay(target, options, script, &why, &report.wonBy)) {
        if (std::getenv("SOLVER_DEBUG"))
            std::fprintf(stderr, "the script that did not win again:\n%s", script.c_str());
        report.reason = "the pilot won, but its input script replayed from a fresh start does not: " + why;
        return report;
    }
    report.won = true;
    report.script = script;
    return report;
}

bool Solver::replay(const LevelRun::Target& target, const tint::HeadlessGame::Options& options,
                    const std::string& script, std::string* why, std::string* wonBy) {
    LevelRun run(target, options);
    tint::InputScript input = tint::InputScript::parse(script, run.label() + " replay");
    run.play(input, kReplayFrameLimit);
    // Written before the verdict, so the caller gets it for a failed replay as well.
    if (wonBy) *wonBy = run.wonBy();
    return run.wonOnce(why);
}

std::string Solver::figures(const Report& r) {
    std::string mechanics;
    for (auto& m : r.mechanics) mechanics += (mechanics.empty() ? "" : ", ") + m;
    char seconds[32];
    // Two decimals: a win at frame 754 is 12.5666... seconds and prints as 12.57.
    std::snprintf(seconds, sizeof seconds, "%.2f", r.gameSeconds);
    std::string out = "level: " + r.level + "\n";
    if (r.won) out += "won in " + std::string(seconds) + " s of game time\n";
    out += "route: " + std::to_string(r.routeCells) + " cells\n";
    out += "states searched: " + std::to_string(r.statesSearched) + " over " + std::to_string(r.plans) +
           " plans\n";
    out += "mechanics used: " + (mechanics.empty() ? std::string("none") : mechanics) + "\n";
    if (r.won) out += "won by: " + r.wonBy + "\n";
    return out;
}
