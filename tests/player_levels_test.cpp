#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "flow/Levels.h"
#include "objects/Exit.h"
#include "objects/Force.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/prefs/PrefStore.h"
#include "player/Moving.h"
#include "player/Player.h"
#include "settings/TurnMusic.h"
#include "skins/ShopQuest.h"
#include "solver/RouteSteering.h"
#include "steering.h"

using tint::HeadlessGame;
using tint::InputScript;

namespace {
bool panel(HeadlessGame& game, const char* tag) {
    return game.world().firstTagged(tag) != nullptr;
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

// A player on the keyboard (the shared pilot's steering) along a route of cells (corners only).
// Cells count in the 19x9 grid of the demo levels.
struct Cell {
    int column, row;
};

class Pilot {
  public:
    Pilot(HeadlessGame& game, const std::vector<Cell>& route) : game_(game) {
        std::vector<RouteSteering::Point> points;
        for (Cell c : route) points.push_back({centre(c)});
        steering_ = RouteSteering(std::move(points));
    }

    // Plays until a win or lose panel is up (or the frame limit); the route's last cell is held.
    void play(int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            steerOneFrame(game_, deflection());
            if (panel(game_, "Win") || panel(game_, "Lose")) return;
        }
    }

  private:
    tint::Vec2 deflection() {
        tint::SceneObject* character = game_.world().firstTagged("Player");
        if (!character) return {};
        tint::Vec2 at = character->transform().position().xy();
        return steering_.atLastPoint() ? RouteSteering::towards(steering_.route().back().at - at)
                                       : steering_.steer(at);
    }
    static tint::Vec2 centre(Cell c) {
        return {static_cast<float>(c.column - 9), static_cast<float>(4 - c.row)};
    }

    HeadlessGame& game_;
    RouteSteering steering_;
};

std::unique_ptr<HeadlessGame> fly(int sceneIndex, std::vector<Cell> route) {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
    EXPECT_TRUE(game->loadScene(sceneIndex));
    Pilot(*game, std::move(route)).play(60 * 60);
    return game;
}
}  // namespace

// Small classic mazes (level n is scene n + 8), each played through the real physics and rules
// along a route a player would take.
TEST(PlayerLevels, ARouteThroughEachDemoMazeWinsIt) {
    struct Run {
        const char* what;
        int scene;
        std::vector<Cell> route;
        float color;
        int green, red;
    };
    const Run runs[] = {
        {"green, then red, out through the green exit",
         18,
         {{5, 7}, {5, 5}, {1, 5}, {1, 1}, {9, 1}},
         2,
         1,
         1},
        // A grid of 7 rows: its row r is row r + 1 here.
        {"the far way's green door for the red exit", 21, {{14, 6}, {14, 2}, {9, 2}}, 1, 1, 0},
        {"touch all three doors round the ring", 27, {{15, 1}, {15, 7}, {5, 7}, {5, 5}, {3, 5}}, 1, 2, 1},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        auto game = fly(r.scene, r.route);
        EXPECT_TRUE(panel(*game, "Win"));
        EXPECT_FALSE(panel(*game, "Lose"));
        EXPECT_EQ(Levels::level, 2);
        EXPECT_EQ(game->prefs().getInt("level"), 2);
        EXPECT_EQ(Exit::keycount, 0);
        EXPECT_EQ(Force::color, r.color);
        EXPECT_EQ(ShopQuest::GreenCollision, r.green);
        EXPECT_EQ(ShopQuest::RedCollision, r.red);
        EXPECT_EQ(game->prefs().getInt("greenCollision", 0), r.green);
        EXPECT_EQ(game->prefs().getInt("redCollision", 0), r.red);
    }
}

TEST(PlayerLevels, ColourLosesTheLevel) {
    struct Run {
        const char* what;
        int scene;
        std::vector<Cell> route;
        float color;
        int green, red;
    };
    const Run runs[] = {
        {"the short way: a second green door while green", 18, {{13, 7}, {13, 3}, {9, 3}, {9, 1}}, 1, 2, 0},
        {"no pill: the red door makes the character red, and red dies at the red exit",
         21,
         {{11, 1}, {11, 3}, {13, 3}, {13, 7}, {17, 7}, {17, 5}, {15, 5}, {15, 1}, {13, 1}},
         2,
         0,
         1},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        auto game = fly(r.scene, r.route);
        EXPECT_TRUE(panel(*game, "Lose"));
        EXPECT_FALSE(panel(*game, "Win"));
        EXPECT_EQ(game->world().firstTagged("Player"), nullptr);
        EXPECT_EQ(Force::color, r.color);
        EXPECT_EQ(ShopQuest::GreenCollision, r.green);
        EXPECT_EQ(ShopQuest::RedCollision, r.red);
        EXPECT_EQ(Levels::level, 1);
    }
}

// The character of the real template: the pickup and door sounds follow the sound setting.
TEST(PlayerLevels, PickupAndDoorSoundsPlayOnlyWithSoundOn) {
    for (int soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn);
        auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
        TurnMusic::soundOn = soundOn;
        ASSERT_TRUE(game->loadScene(22));  // level 14: a pill and green doors
        game->run(1);
        tint::World& world = game->world();
        tint::SceneObject* character = world.firstTagged("Player");
        tint::SceneObject* pill = world.firstTagged("Tabletka");
        tint::SceneObject* door = world.firstTagged("Green Door");
        ASSERT_TRUE(character && pill && door);
        character->find<Player>()->onMeetStart(*pill);
        character->find<Force>()->onMeetStart(*door);
        for (const char* sound : {"PickupSound", "DoorSound"})
            EXPECT_EQ(character->findChild(sound)->find<tint::SoundPlayer>()->isPlaying(), soundOn == 1)
                << sound;
    }
}

TEST(PlayerLevels, SteeringEasesTowardsTheJoystickAndBackToRest) {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
    ASSERT_TRUE(game->loadSceneFile(std::string(TINT_FIXTURES) + "/player_open.level"));
    InputScript input = InputScript::parse("0 joystick 1 0\n20 joystick 0 0\n", "test");
    auto* body = game->world().firstTagged("Player")->find<tint::PhysicsBody>();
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

TEST(PlayerLevels, SteeringStandsAsideForFreezesPushesAndAFrozenGame) {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
    ASSERT_TRUE(game->loadSceneFile(std::string(TINT_FIXTURES) + "/player_open.level"));
    InputScript input = InputScript::parse("0 joystick 1 0\n", "test");
    tint::SceneObject* character = game->world().firstTagged("Player");
    auto* body = character->find<tint::PhysicsBody>();
    auto* moving = character->find<Moving>();
    character->find<Force>()->accelerate = 0;  // a push that adds nothing shows what steering does
    game->run(20, &input);
    ASSERT_GT(body->velocity().x, 4.0f);

    // A push in force (and a value that is no push at all): the joystick is ignored and the
    // velocity left alone.
    for (int move : {3, 1}) {
        SCOPED_TRACE(move);
        Force::move = move;
        body->setVelocity({1, 0});
        game->run(5, &input);
        EXPECT_EQ(body->velocity(), (tint::Vec2{1, 0}));
        EXPECT_EQ(moving->speed, move == 1 ? 0.0f : 4.3f);
        EXPECT_EQ(moving->smoothVal, move == 1 ? 0.0f : 0.08f);
    }
    // Back to none: steering resumes from the body's velocity, it does not restart from rest.
    Force::move = 0;
    body->setVelocity({1, 0});
    game->run(1, &input);
    EXPECT_GT(body->velocity().x, 1.0f);
    EXPECT_LT(body->velocity().x, 2.5f);
    EXPECT_EQ(moving->smoothVal, 0.08f);

    // A frozen game changes nothing.
    game->world().time().setGameSpeed(0);
    tint::Vec2 frozen = body->velocity();
    game->run(10, &input);
    EXPECT_EQ(body->velocity(), frozen);
    game->world().time().setGameSpeed(1);

    // Frozen steering with the joystick still held: it eases to rest and stays there.
    moving->canMove = 0;
    game->run(10, &input);
    EXPECT_GT(body->velocity().x, 0.0f);
    EXPECT_LT(body->velocity().x, 0.5f);
    game->run(30, &input);
    EXPECT_NEAR(body->velocity().x, 0, 1e-3);
    EXPECT_EQ(moving->horozontal, 1.0f);
}

TEST(PlayerLevels, APortalJumpLandsOnThePartnerAndDoesNotJumpBack) {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
    ASSERT_TRUE(game->loadSceneFile(std::string(TINT_FIXTURES) + "/player_open.level"));
    InputScript input = InputScript::parse("0 joystick 1 0\n", "test");
    tint::SceneObject* character = game->world().firstTagged("Player");
    auto* rules = character->find<Player>();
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
    EXPECT_EQ(character->find<Moving>()->canMove, 1);
    EXPECT_GT(character->transform().position().x, landed);
}
