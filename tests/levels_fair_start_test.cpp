#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "flow/Levels.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "settings/TextFont.h"
#include "shipped_levels.h"
#include "solver/LevelRun.h"
#include "steering.h"

// A fair start: a player who holds any one direction from the first frame, or does not touch the
// joystick, is not lost within the first two seconds of any shipped level.
namespace {
constexpr int kFairFrames = 2 * 60;

// Levels known to end a held or idle start early, waiting for their rework. A listed level that
// starts fairly fails too, so the list only shrinks.
const std::set<std::string> kAwaitingRework = {};

// The frame the character's loss began, or -1 when it lives through `frames` with the stick held.
int lostAt(const std::filesystem::path& level, tint::Vec2 held, int frames) {
    LevelRun run({level, std::nullopt}, {});
    tint::World& w = run.world();
    for (int frame = 0; frame < frames; ++frame) {
        steerOneFrame(run.game(), held);
        tint::SceneObject* p = w.firstTagged("Player");
        auto* player = p ? p->find<Player>() : nullptr;
        if (player && player->deathAllowed() == 0) return frame;
    }
    return -1;
}

class FairStart : public testing::TestWithParam<std::string> {};
}  // namespace

TEST_P(FairStart, HoldingOneDirectionOrStandingStillLivesTwoSeconds) {
    const struct {
        const char* what;
        tint::Vec2 held;
    } ways[] = {{"standing still", {0, 0}},
                {"holding right", {1, 0}},
                {"holding left", {-1, 0}},
                {"holding up", {0, 1}},
                {"holding down", {0, -1}}};
    const std::string name = GetParam().substr(0, GetParam().size() - 6);
    std::string unfair;
    for (const auto& way : ways) {
        int frame = lostAt(kLevels / GetParam(), way.held, kFairFrames);
        if (frame >= 0)
            unfair += std::string(way.what) + " loses at " + std::to_string(frame / 60.0) + " s; ";
    }
    if (kAwaitingRework.count(name))
        EXPECT_NE(unfair, "") << "levels/" << GetParam()
                              << " starts fairly now: take it off the awaiting list";
    else
        EXPECT_EQ(unfair, "") << "levels/" << GetParam();
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FairStart, testing::ValuesIn(shippedLevels()), levelTestName);

// The shipped classic level 111, not a fixture, opens its dialogue on the level's first play.
TEST(ShippedDialogue, Level111OpensItsDialogueOnItsFirstPlay) {
    tint::HeadlessGame game({});
    Levels::level = 111;
    TextFont::language = 1;
    ASSERT_TRUE(game.loadScene(111 + 8));
    game.run(2);
    tint::SceneObject* dialogue = game.world().findByPath("Dialogue111/Dialogue");
    ASSERT_NE(dialogue, nullptr) << "classic/111.level has no dialogue (base = level_talk111)";
    EXPECT_TRUE(dialogue->activeInTree());
}
