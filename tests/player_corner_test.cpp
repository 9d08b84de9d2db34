#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless/HeadlessGame.h"

using namespace tint;

// Keys and d-pad slide the character into a corridor that opens a little to the side of where it
// presses; a stick, the on-screen joystick and the script's exact deflection steer as they always did.
namespace {
// Where the character ends after pressing down for a second, `offset` right of the corridor's middle.
Vec3 afterPressingDown(const std::string& how, float offset) {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
    EXPECT_TRUE(game->loadSceneFile(std::string(TINT_FIXTURES) + "/player_corner.level"));
    SceneObject* player = game->world().firstTagged("Player");
    game->run(2);
    Vec3 start = player->transform().position();
    player->transform().setPosition({-1 + offset, start.y, start.z});  // the corridor is column x = -1
    game->run(2);
    InputScript input = InputScript::parse("0 " + how + " 0 -1\n", "test");
    game->run(60, &input);
    return player->transform().position();
}
}  // namespace

TEST(CornerAssist, KeysSlideIntoTheCorridorBelow) {
    for (float offset : {0.55f, -0.55f, 0.65f}) {
        SCOPED_TRACE(offset);
        Vec3 end = afterPressingDown("keys", offset);
        EXPECT_LT(end.y, -0.5f) << "the character should be well down the corridor";
        EXPECT_NEAR(end.x, -1.f, 0.1f);
    }
}

TEST(CornerAssist, StickAndJoystickStayAsTheyAre) {
    for (const char* how : {"stick", "joystick"}) {
        SCOPED_TRACE(how);
        Vec3 end = afterPressingDown(how, 0.6f);
        EXPECT_GT(end.y, 0.9f) << "a stick pressed into the wall stays against it";
        EXPECT_NEAR(end.x, -0.4f, 0.05f);
    }
}

TEST(CornerAssist, TooFarFromAnOpeningNothingSlides) {
    Vec3 end = afterPressingDown("keys", 1.0f);  // in the middle of the next cell: wall below
    EXPECT_GT(end.y, 0.9f);
    EXPECT_NEAR(end.x, 0.f, 0.05f);
}
