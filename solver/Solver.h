#pragma once

#include <set>
#include <string>

#include "solver/LevelRun.h"

// Wins a level through the real game and proves the win: the pilot plays it, then the input script
// it wrote is replayed on a fresh game with the same seed and must win the same way.
class Solver {
  public:
    struct Report {
        bool won = false;
        std::string level;   // what was played
        std::string script;  // the winning input script
        std::string reason;  // why it cannot be won
        int routeCells = 0;
        double gameSeconds = 0;
        long statesSearched = 0;
        int plans = 0;
        std::set<std::string> mechanics;
        std::string wonBy;  // what began the win: "exit", "pink monster", the goal's items
    };

    static Report solve(const LevelRun::Target& target, const tint::HeadlessGame::Options& options);
    // Plays `script` on a fresh run of the level; true when the level is won once. `why` says otherwise;
    // `wonBy` what began the win (LevelRun::wonBy).
    static bool replay(const LevelRun::Target& target, const tint::HeadlessGame::Options& options,
                       const std::string& script, std::string* why = nullptr, std::string* wonBy = nullptr);
    // The figures designers read, one line each.
    static std::string figures(const Report& report);
};
