#include <gtest/gtest.h>

#include <functional>

#include "flow/Levels.h"
#include "monsters/FollowPath.h"
#include "objects/PoluStena.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/BoxCollider2D.h"

using namespace tint;

// Each demo level of the monsters and level objects, played headless with a scripted joystick.
namespace {
enum class Outcome { Win, Lose };

struct LevelRun {
    int level;
    const char* script;
    int frames;
    Outcome outcome;
    std::function<void(World&)> check;
};

int count(World& world, const char* tag) {
    return static_cast<int>(world.findAllWithTag(tag).size());
}

void play(const LevelRun& run) {
    HeadlessGame game({});
    ASSERT_TRUE(game.loadScene(run.level + 8)) << "classic level " << run.level;
    auto script = InputScript::parse(run.script, "level " + std::to_string(run.level));
    game.run(run.frames, &script);
    bool won = Levels::level > 1;
    bool playerGone = game.world().findWithTag("Player") == nullptr;
    if (run.outcome == Outcome::Win) {
        EXPECT_TRUE(won) << "classic level " << run.level << " was not won";
        EXPECT_FALSE(playerGone) << "classic level " << run.level;
    } else {
        EXPECT_FALSE(won) << "classic level " << run.level << " was won";
        EXPECT_TRUE(playerGone) << "classic level " << run.level << " was not lost";
    }
    if (run.check) run.check(game.world());
}
}  // namespace

TEST(MonsterLevels, EachDemoLevelEndsAsItsRulesSay) {
    const LevelRun runs[] = {
        {20, "0 joystick 1 0\n", 900, Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "Sweet"), 0); }},
        {21, "0 joystick 1 0\n", 900, Outcome::Win,
         [](World& w) {
             EXPECT_EQ(count(w, "BlueMinion") + count(w, "RedMinion") + count(w, "GreenMinion"), 0);
         }},
        {22, "0 joystick 1 0\n", 900, Outcome::Lose,
         [](World& w) {
             EXPECT_EQ(count(w, "GreenMinion"), 0);  // caught while red
             EXPECT_EQ(count(w, "RedMinion"), 1);    // the one that killed the red character
         }},
        {23, "0 joystick 1 0\n", 900, Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "Clone"), 0); }},
        {24, "0 joystick 1 0\n", 900, Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "StenaBook"), 0); }},
        {25, "0 joystick 1 0\n", 900, Outcome::Win,
         [](World& w) {
             auto* half = w.findWithTag("Polu Stena");
             ASSERT_NE(half, nullptr);
             EXPECT_FALSE(half->getComponent<BoxCollider2D>()->trigger());  // closed behind the character
         }},
        {26, "0 joystick 1 0\n", 1200, Outcome::Win,
         [](World& w) {
             for (const char* tag :
                  {"PortalBlue1", "PortalBlue2", "PortalGreen1", "PortalGreen2", "PortalRed1", "PortalRed2"})
                 EXPECT_EQ(count(w, tag), 0) << tag;
         }},
        {27, "0 joystick 1 0\n", 900, Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "PinkMonster"), 0); }},
        {28, "0 joystick 1 0\n", 900, Outcome::Lose,
         [](World& w) {
             auto* monster = w.findWithTag("PinkMonster");
             ASSERT_NE(monster, nullptr);
             EXPECT_EQ(monster->getComponent<FollowPath>()->keyCount, 1);
         }},
        {29, "0 joystick 0 0\n", 900, Outcome::Win,
         [](World& w) {
             EXPECT_EQ(count(w, "BlueMinion"), 0);  // came through the ghost portal and was caught
             EXPECT_EQ(count(w, "RedMinion"), 1);
         }},
    };
    for (const auto& run : runs) play(run);
}
