/*
 * Checks that setting a parameter on Looks applies the matching look to the object: sprite, tint,
 * scale, child objects and delayed calls. The fixture loads a scene with a door and keeps pointers
 * to its parts; tests set a parameter, step frames where time matters, and read the parts back.
 * Sprite changes show at once, while tweens and events need game.run, at 60 frames to the second.
 * The last test writes faulty looks to a temporary scene file and reads the captured log.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/headless/HeadlessGame.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"
#include "tests/ui_probe.h"

using namespace tint;

namespace {

// The pointers are borrowed from the game's world. Each test loads the scene afresh, so parameters
// and sprites changed by one test don't reach the next.
class LooksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.loadSceneFile(std::filesystem::path(TINT_FIXTURES) / "render_looks.json"));
        door = game.world().findByName("Door");
        ASSERT_NE(door, nullptr);
        anim = door->find<Looks>();
        sprite = door->find<SpriteDisplay>();
        target = door->find<UiOpTarget>();
    }
    HeadlessGame game{{}};
    SceneObject* door = nullptr;
    Looks* anim = nullptr;
    SpriteDisplay* sprite = nullptr;
    UiOpTarget* target = nullptr;
};

TEST_F(LooksTest, ALookSwapsTheSpriteAndTintAtOnce) {
    anim->setInteger("can", 1);
    EXPECT_EQ(sprite->sprite.name, "door_red");
    EXPECT_FLOAT_EQ(sprite->color.r, 1);
    EXPECT_FLOAT_EQ(sprite->color.g, 0);
    EXPECT_NEAR(sprite->color.a, 128 / 255.f, 1e-6);
}

TEST_F(LooksTest, SettingTheSameValueAgainIsNoChange) {
    anim->setInteger("can", 1);
    // Changing the sprite by hand exposes a reapplied look: it would turn the sprite back to
    // door_red.
    sprite->sprite = {"door_green"};
    anim->setInteger("can", 1);
    EXPECT_EQ(sprite->sprite.name, "door_green");
    // A parameter never set reads 0, so 0 is no change either.
    anim->setInteger("other", 0);
    EXPECT_EQ(anim->getInteger("other"), 0);
}

TEST_F(LooksTest, TintAndScaleTweenOverScaledTime) {
    anim->setInteger("can", 2);
    EXPECT_FLOAT_EQ(sprite->color.b, 1);  // white has full blue already
    EXPECT_FLOAT_EQ(sprite->color.r, 1);
    game.run(15);  // a quarter of a second
    // Red runs from 1 to 0 and the scale from 1 to 2, so both are halfway here. The tolerance
    // leaves room for about one frame's step.
    EXPECT_NEAR(sprite->color.r, 0.5f, 0.04f);
    EXPECT_NEAR(door->transform().ownScale().x, 1.5f, 0.04f);
    game.world().time().setGameSpeed(0);
    // At normal speed these 60 frames would more than finish the tween.
    game.run(60);
    EXPECT_NEAR(sprite->color.r, 0.5f, 0.04f);  // a frozen game holds the tween
    game.world().time().setGameSpeed(1);
    // Together with the 15 frames before the freeze this makes 35, enough to reach the exact end
    // values.
    game.run(20);
    EXPECT_FLOAT_EQ(sprite->color.r, 0);
    EXPECT_FLOAT_EQ(door->transform().ownScale().x, 2);
    EXPECT_FLOAT_EQ(door->transform().ownScale().y, 2);
}

TEST_F(LooksTest, ScaleLooksMultiplyTheOriginalScaleNotTheLastOne) {
    anim->setInteger("can", 2);
    game.run(40);
    // Going through 0 makes the second 2 a real change, so the look applies again. Multiplying the
    // scale left by the first run would give 4 instead of 2.
    anim->setInteger("can", 0);
    anim->setInteger("can", 2);
    game.run(40);
    EXPECT_FLOAT_EQ(door->transform().ownScale().x, 2);
}

TEST_F(LooksTest, EventsCallOperationsOnTheSameObjectAfterTheirDelay) {
    anim->setInteger("can", 3);
    EXPECT_FALSE(sprite->enabled());
    game.run(1);
    EXPECT_EQ(target->calls, std::vector<std::string>{"Ping"});  // at 0: on the next frame step
    game.run(12);                                                // 13/60 s < 0.25 s
    EXPECT_EQ(target->calls.size(), 1u);
    // 16 frames have now passed, about 0.267 s, so the event due at 0.25 s has fired.
    game.run(3);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Ping", "Hit 7"}));
    // Another second adds no calls: each event fires once per change of look.
    game.run(60);
    EXPECT_EQ(target->calls.size(), 2u);
}

TEST_F(LooksTest, ALookCanShowAndChangeAChild) {
    auto* lock = door->findChild("Lock")->find<SpriteDisplay>();
    anim->setInteger("can", 4);
    EXPECT_TRUE(lock->enabled());
    EXPECT_EQ(lock->sprite.name, "lock");
    // The look aimed at the child leaves the door's own sprite alone.
    EXPECT_EQ(sprite->sprite.name, "door_green");
}

TEST_F(LooksTest, FloatLooksApplyWithinTheirRange) {
    struct Case {
        float value;
        const char* sprite;
    } cases[] = {{0.25f, "pill"}, {0.75f, "gem"}, {0.5f, "pill"}, {1.0f, "gem"}};
    for (auto& c : cases) {
        anim->setFloat("random", c.value);
        EXPECT_EQ(sprite->sprite.name, c.sprite) << c.value;
    }
    // Set by hand to a sprite neither range uses, so any look that wrongly applied would show.
    sprite->sprite = {"door_green"};
    anim->setFloat("random", 3);  // outside every range
    EXPECT_EQ(sprite->sprite.name, "door_green");
    anim->setInteger("random", 1);  // an integer of the same name matches no float look
    EXPECT_EQ(sprite->sprite.name, "door_green");
}

TEST_F(LooksTest, DumpListsTheParametersSetSortedByName) {
    anim->setInteger("can", 1);
    anim->setFloat("random", 0.25f);
    // Capitals sort before small letters, so Color comes ahead of can although it was set last.
    anim->setInteger("Color", 2);
    auto dump = game.world().dump();
    for (auto& o : dump["objects"])
        if (o["name"] == "Door") {
            EXPECT_EQ(o["anim"].dump(), R"({"Color":2,"can":1,"random":0.25})");
            EXPECT_EQ(o["renderer"]["sprite"], "pill");  // the float look came last
            return;
        }
    // Reached only when no object is called Door, since the match above returns; without it a
    // missing door would pass unnoticed.
    FAIL() << "Door not in the dump";
}

// Bad looks fail the scene load with the file, the object, the field and the problem.
TEST(LooksFiles, BadLooksAreReportedClearly) {
    // The problem is a piece of the expected message, not the whole text.
    struct Case {
        const char* look;
        const char* problem;
    } cases[] = {
        {R"({"value": 1})", "needs a \"parameter\""},
        {R"({"parameter": "can"})", "needs \"value\""},
        {R"({"parameter": "can", "value": 1, "min": 0, "max": 1})", "not both"},
        {R"({"parameter": "can", "value": 1.5})", "whole number"},
        {R"({"parameter": "r", "min": 2, "max": 1})", "greater than"},
        {R"({"parameter": "can", "value": 1, "colour": "#fff"})", "unknown key 'colour'"},
        {R"({"parameter": "can", "value": 1, "duration": -1})", "0 or more"},
        {R"({"parameter": "can", "value": 1, "events": [{"at": 1}]})", "\"operation\""},
        {R"({"parameter": "can", "value": 1, "events": [{"operation": "X", "when": 1}]})",
         "unknown key 'when'"},
    };
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    auto file =
        std::filesystem::temp_directory_path() / ("tint_bad_look_" + std::to_string(getpid()) + ".json");
    for (auto& c : cases) {
        {
            // The inner block closes the stream, so the whole text is on disk before the game
            // loads it.
            std::ofstream out(file);
            out << R"({"objects": [{"name": "Thing", "components": [{"type": "Looks", "looks": [)" << c.look
                << "]}]}]}";
        }
        // Created before the game so that it catches everything logged during the load, and anew
        // for each case so that earlier messages can't satisfy a later one.
        LogCapture log;
        HeadlessGame game({});
        EXPECT_FALSE(game.loadSceneFile(file)) << c.look;
        ASSERT_FALSE(log.lines.empty()) << c.look;
        // The last line must carry file, object, field and problem together.
        const std::string& line = log.lines.back();
        EXPECT_NE(line.find(file.filename().string()), std::string::npos) << line;
        EXPECT_NE(line.find("Thing"), std::string::npos) << line;
        EXPECT_NE(line.find("looks"), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    }
    std::filesystem::remove(file);
}

}  // namespace
