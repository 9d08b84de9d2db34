#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless/InputScript.h"
#include "shipped_levels.h"
#include "solver/LevelRun.h"
#include "solver/Solver.h"

// Every shipped level, replayed headless from its input script in tests/replays (written by
// tools/refresh_replays.sh), must be won: the frontier or series counter up by exactly one and a
// win panel open. The levels are found on disk, so a new level without a replay fails here.
namespace {
const std::filesystem::path kReplays = std::filesystem::path(TINT_REPLAYS);

class ShippedLevel : public testing::TestWithParam<std::string> {};
}  // namespace

TEST_P(ShippedLevel, IsWonByItsReplay) {
    std::filesystem::path level = kLevels / GetParam();
    std::filesystem::path replay = kReplays / GetParam();
    replay.replace_extension(".input");
    ASSERT_TRUE(std::filesystem::exists(replay))
        << "no replay for levels/" << GetParam() << ": run tools/refresh_replays.sh";
    tint::InputScript script = tint::InputScript::load(replay);
    ASSERT_FALSE(script.commands().empty());
    ASSERT_EQ(script.commands().back().verb, "quit") << replay << " does not end the run";
    LevelRun run({level, std::nullopt}, {});
    run.game().run(script.commands().back().frame + 1, &script);
    std::string why;
    EXPECT_TRUE(run.wonOnce(&why)) << "levels/" << GetParam() << " is not won by its replay: " << why
                                   << " (if the level changed on purpose, run tools/refresh_replays.sh)";
}

INSTANTIATE_TEST_SUITE_P(Replays, ShippedLevel, testing::ValuesIn(shippedLevels()), levelTestName);

// The solver, run again on every shipped level, writes the very replay stored for it: a change to the
// solver or a level that would change what tools/refresh_replays.sh writes shows here.
TEST_P(ShippedLevel, IsSolvedAgainToItsReplay) {
    std::filesystem::path replay = kReplays / GetParam();
    replay.replace_extension(".input");
    std::ifstream in(replay);
    ASSERT_TRUE(in) << "no replay for levels/" << GetParam() << ": run tools/refresh_replays.sh";
    std::stringstream stored;
    stored << in.rdbuf();
    Solver::Report report = Solver::solve({kLevels / GetParam(), std::nullopt}, {});
    ASSERT_TRUE(report.won) << "levels/" << GetParam() << ": " << report.reason;
    EXPECT_EQ(report.script, stored.str())
        << "levels/" << GetParam() << " is solved another way than its replay (run tools/refresh_replays.sh)";
}
