#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/Levels.h"
#include "objects/Exit.h"
#include "objects/Force.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PrefStore.h"
#include "player/Moving.h"
#include "player/Player.h"
#include "skins/ShopQuest.h"

using tint::HeadlessGame;
using tint::InputScript;

namespace {
std::unique_ptr<HeadlessGame> play(int sceneIndex, const std::string& script, int frames) {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
    EXPECT_TRUE(game->loadScene(sceneIndex));
    InputScript input = InputScript::parse(script, "test");
    game->run(frames, &input);
    return game;
}

bool panel(HeadlessGame& game, const char* tag) {
    return game.world().findWithTag(tag) != nullptr;
}

// The steering formula as written: critically damped, no speed limit.
tint::Vec2 reference(tint::Vec2 c, tint::Vec2 t, tint::Vec2& v, float s, float d) {
    float w = 2 / s, x = w * d, k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    tint::Vec2 delta = c - t, m = (v + delta * w) * d;
    v = (v - m * w) * k;
    tint::Vec2 r = t + (delta + m) * k;
    if ((t - c).dot(r - t) > 0) {
        r = t;
        v = {};
    }
    return r;
}
}  // namespace

// Classic levels 1 to 6 are scenes 9 to 14; each scripted run plays the real physics and rules.
TEST(PlayerLevels, ScriptedRunsWinEveryDemoLevel) {
    struct Run {
        int scene;
        const char* script;
        float color;
        int green, red;
    };
    const Run runs[] = {
        {9, "0 joystick 1 0\n", 0, 0, 0},    // three keys, one exit
        {10, "0 joystick 1 0\n", 0, 0, 0},   // two exits share the keys
        {11, "0 joystick -1 0\n", 2, 1, 1},  // green, red, out through the green exit
        {12, "0 joystick 1 0\n", 1, 0, 1},   // the pill makes the red door give green
        {13, "0 joystick 1 0\n", 1, 2, 1},   // touch all three doors
        {14, "0 joystick 0 1\n", 2, 1, 1},   // turned doors push up the shaft
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.scene);
        auto game = play(r.scene, r.script, 420);
        EXPECT_TRUE(panel(*game, "Win"));
        EXPECT_FALSE(panel(*game, "Lose"));
        EXPECT_EQ(Levels::level, 2);
        EXPECT_EQ(game->prefs().getInt("level"), 2);
        EXPECT_EQ(Exit::keycount, 0);
        EXPECT_EQ(Force::color, r.color);
        EXPECT_EQ(ShopQuest::GreenCollision, r.green);
        EXPECT_EQ(ShopQuest::RedCollision, r.red);
        EXPECT_EQ(game->prefs().getInt("greenCollision", 0), r.green);
    }
}

TEST(PlayerLevels, ASecondGreenDoorWhileGreenLosesTheLevel) {
    auto game = play(11, "0 joystick 1 0\n", 300);
    EXPECT_TRUE(panel(*game, "Lose"));
    EXPECT_FALSE(panel(*game, "Win"));
    EXPECT_EQ(game->world().findWithTag("Player"), nullptr);
    EXPECT_EQ(Force::color, 1.0f);
    EXPECT_EQ(ShopQuest::GreenCollision, 2);
    EXPECT_EQ(Levels::level, 1);
}

TEST(PlayerLevels, SteeringEasesTowardsTheJoystickAndBackToRest) {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
    ASSERT_TRUE(game->loadSceneFile(std::string(TINT_FIXTURES) + "/player_open.level"));
    InputScript input = InputScript::parse("0 joystick 1 0\n20 joystick 0 0\n", "test");
    auto* body = game->world().findWithTag("Player")->getComponent<tint::Rigidbody2D>();
    std::vector<tint::Vec2> seen;
    for (int i = 0; i < 40; ++i) {
        game->run(1, &input);
        seen.push_back(body->velocity());
    }
    std::size_t first = 0;
    while (first < seen.size() && seen[first].x == 0) ++first;
    ASSERT_LT(first, 5u);
    tint::Vec2 v{}, rate{}, target{4.3f, 0};
    float d = 1.0f / 60;
    for (std::size_t i = first; i < first + 6; ++i) {
        v = reference(v, target, rate, 0.08f, d);
        EXPECT_NEAR(seen[i].x, v.x, 1e-3) << "frame " << i;
        EXPECT_NEAR(seen[i].y, 0, 1e-4);
    }
    EXPECT_NEAR(seen[first].x, 0.2844f, 1e-3);
    EXPECT_GT(seen[first + 15].x, 4.2f);
    EXPECT_LT(seen[first + 15].x, 4.3f + 1e-3f);
    // Released: it slows down with the same smoothing, not at once.
    EXPECT_GT(seen[21 + first].x, 0.5f);
    EXPECT_LT(seen[39].x, 0.05f);
}

TEST(PlayerLevels, APortalJumpLandsOnThePartnerAndDoesNotJumpBack) {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
    ASSERT_TRUE(game->loadSceneFile(std::string(TINT_FIXTURES) + "/player_open.level"));
    InputScript input = InputScript::parse("0 joystick 1 0\n", "test");
    tint::GameObject* character = game->world().findWithTag("Player");
    auto* rules = character->getComponent<Player>();
    int frames = 0;
    while (!rules->jumping() && frames < 200) {
        game->run(1, &input);
        ++frames;
    }
    ASSERT_TRUE(rules->jumping());
    game->run(40, &input);  // landed after 0.5 s
    float landed = character->transform().position().x;
    EXPECT_NEAR(landed, 5.5f, 0.01f);  // the partner portal: column 11 of 12
    game->run(60, &input);             // the pair is gone; steering is back
    EXPECT_FALSE(rules->jumping());
    EXPECT_EQ(character->getComponent<Moving>()->canMove, 1);
    EXPECT_GT(character->transform().position().x, landed);
}
