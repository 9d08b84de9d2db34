#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objects/Force.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"
#include "player/Moving.h"
#include "player/Player.h"

// A fixture scene loaded as a level scene (index 171 unless a test picks another, so the panel
// controller treats it as a level), with the character's components at hand.
class PlayerScene : public ::testing::Test {
  protected:
    static constexpr int kSceneIndex = 171;  // harder series 1, level 3

    void SetUp() override { load(); }
    // A fresh game (class variables back to their defaults) with the fixture in the build list.
    void load(const char* fixture = "player_rules.json", int index = kSceneIndex) {
        game = std::make_unique<tint::HeadlessGame>(tint::HeadlessGame::Options{});
        sceneIndex = index;
        game->world().scenes().addScene({index, "Fixture", std::string(TINT_FIXTURES) + "/" + fixture});
    }
    // Loads the scene and runs its first frame; class variables set before this are seen on creation.
    void start() {
        ASSERT_TRUE(game->loadScene(sceneIndex));
        game->run(1);
        if (tint::SceneObject* p = world().firstTagged("Player")) {
            player = p->find<Player>();
            force = p->find<Force>();
            moving = p->find<Moving>();
        }
    }
    tint::World& world() { return game->world(); }
    tint::SceneObject& named(const char* name) {
        tint::SceneObject* o = world().findByName(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    void touch(const char* name) { player->onMeetStart(named(name)); }
    void stay(const char* name) { player->onMeeting(named(name)); }
    int can(const char* name) {
        auto* a = named(name).find<tint::Looks>();
        return a ? a->getInteger("can") : -100;
    }
    bool panelOpen(const char* tag) { return world().firstTagged(tag) != nullptr; }
    int stored(const char* key) { return game->prefs().getInt(key, -999); }
    // Frames of the headless runner's fixed 1/60 s.
    void seconds(double s) { game->run(static_cast<int>(s * 60 + 0.5)); }

    std::unique_ptr<tint::HeadlessGame> game;
    int sceneIndex = kSceneIndex;
    Player* player = nullptr;
    Force* force = nullptr;
    Moving* moving = nullptr;
};
