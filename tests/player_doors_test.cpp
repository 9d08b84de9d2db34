/*
 * Touches doors, pills and a half wall in a headless level and checks the look number a door
 * shows, the push and colour the character takes, and the counters stored. Touches go straight to
 * the handlers, so nothing has to travel; where a push is tested, the character is placed beside
 * the door first. Aim, colour and counters are class variables shared by the whole game, which is
 * why tables of cases load a new game for each row.
 */
#include "TempFolder.h"
#include "ads/AdsManager.h"
#include "flow/Aim.h"
#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "objects/GreenDoor.h"
#include "objects/RedDoor.h"
#include "platform/core/Log.h"
#include "platform/view/SpriteDisplay.h"
#include "player_fixture.h"
#include "skins/ShopQuest.h"

namespace {
class Doors : public PlayerScene {
  protected:
    void startWithAim(int whatMode) {
        // The mode goes in before the start because the doors see it when they are created.
        Aim::WhatMode = whatMode;
        start();
        seconds(0.05);  // the doors set themselves up again after 0.01 s
    }
    const std::string& picture(const char* door) {
        return named(door).find<tint::SpriteDisplay>()->sprite.name;
    }
    void place(float x, float y) { named("Player").transform().setPosition({x, y, 0}); }
    void enter(const char* door) { force->onMeetStart(named(door)); }
};
}  // namespace

TEST_F(Doors, PillsSwitchTheLooksOfOrdinaryDoorsAndBack) {
    // The number tells both the look and whether it is changing: 0 is green at rest, 2 is red at
    // rest, 1 leads from 0 to 2 and 3 from 2 back to 0. One pill turns both doors, in opposite
    // directions.
    startWithAim(0);
    EXPECT_EQ(can("GreenDoorA"), 0);
    EXPECT_EQ(can("RedDoorA"), 2);
    touch("Pill");
    EXPECT_EQ(can("GreenDoorA"), 1);
    EXPECT_EQ(can("RedDoorA"), 3);
    seconds(0.45);
    EXPECT_EQ(can("GreenDoorA"), 2);
    EXPECT_EQ(can("RedDoorA"), 0);
    EXPECT_EQ(picture("GreenDoorA"), "door_switch_red");
    touch("Pill");
    EXPECT_EQ(can("GreenDoorA"), 3);
    EXPECT_EQ(can("RedDoorA"), 1);
    seconds(0.45);
    EXPECT_EQ(can("GreenDoorA"), 0);
    EXPECT_EQ(can("RedDoorA"), 2);
    EXPECT_EQ(picture("GreenDoorA"), "door_green");
}

TEST_F(Doors, DoorTouchLevelCountsEachFirstTouchOnceAndTheLastOneWins) {
    Levels::level = 7;
    Aim::collect = 2;
    LevelChooser::mode = 0;
    startWithAim(2);
    Aim::collect = 2;
    EXPECT_EQ(can("GreenDoorA"), 5);
    EXPECT_EQ(can("RedDoorA"), 8);
    named("GreenDoorA").find<GreenDoor>()->onMeetStart(named("Player"));
    EXPECT_EQ(can("GreenDoorA"), 4);
    // The repeated touch must not count: the total goes from 2 to 1 over both calls, leaving one
    // for the red door.
    named("GreenDoorA").find<GreenDoor>()->onMeetStart(named("Player"));
    EXPECT_EQ(Aim::collect, 1);
    seconds(0.42);
    EXPECT_EQ(can("GreenDoorA"), 0);
    named("RedDoorA").find<RedDoor>()->onMeetStart(named("Player"));
    EXPECT_EQ(can("RedDoorA"), 9);
    EXPECT_EQ(Aim::collect, 0);
    seconds(0.42);
    EXPECT_EQ(can("RedDoorA"), 2);
    EXPECT_FALSE(panelOpen("Win"));
    seconds(0.1);
    EXPECT_TRUE(panelOpen("Win"));
    EXPECT_EQ(Levels::level, 8);
    EXPECT_EQ(stored("level"), 8);
    EXPECT_EQ(AdsManager::LevelAd, -6);
    EXPECT_EQ(stored("levelAd"), -6);
}

TEST_F(Doors, APillBeforeTheFirstTouchShowsTheUntouchedSwitchThenTheTouchOfTheNewState) {
    // Untouched doors rest on 5 (green) and 8 (red), and pass through 7 and 6 while switching. The
    // green door thus ends on 8, and its first touch then shows 9 and settles on 2.
    startWithAim(2);
    touch("Pill");
    EXPECT_EQ(can("GreenDoorA"), 7);
    EXPECT_EQ(can("RedDoorA"), 6);
    seconds(0.45);
    EXPECT_EQ(can("GreenDoorA"), 8);
    EXPECT_EQ(can("RedDoorA"), 5);
    named("GreenDoorA").find<GreenDoor>()->onMeetStart(named("Player"));
    EXPECT_EQ(can("GreenDoorA"), 9);
    seconds(0.42);
    EXPECT_EQ(can("GreenDoorA"), 2);
}

TEST_F(Doors, APillDuringTheFirstTouchLeavesTheSwitchedLook) {
    startWithAim(2);
    Aim::collect = 3;
    named("GreenDoorA").find<GreenDoor>()->onMeetStart(named("Player"));
    EXPECT_EQ(can("GreenDoorA"), 4);
    seconds(0.1);
    // The pill comes 6 frames into a touch that would end by about 0.42 s. The switch keeps its
    // own time from the pill: still 1 at frame 27, and 2 by frame 33.
    touch("Pill");
    EXPECT_EQ(can("GreenDoorA"), 1);  // touched by now: the ordinary switch
    seconds(0.35);
    EXPECT_EQ(can("GreenDoorA"), 1);  // the first touch's end no longer matches and is dropped
    seconds(0.1);
    EXPECT_EQ(can("GreenDoorA"), 2);
    EXPECT_EQ(picture("GreenDoorA"), "door_switch_red");
}

TEST_F(Doors, PushDirectionsForUnturnedAndTurnedDoorsAndHalfWalls) {
    struct Case {
        const char* door;
        float x, y;
        int move;
    };
    // GreenDoorA stands at (2, 0), TurnedDoor (90 degrees) at (0, 2), UpsideDownDoor (180 degrees,
    // turned too) at (-5, 2), HalfWall at (1, 0).
    const Case cases[] = {
        {"GreenDoorA", 1.4f, 0, 1},       {"GreenDoorA", 2.6f, 0, -1},     {"GreenDoorA", 2, 0.3f, 0},
        {"TurnedDoor", 0, 2.6f, -2},      {"TurnedDoor", 0, 1.4f, 2},      {"TurnedDoor", 0.3f, 2, 0},
        {"UpsideDownDoor", -5, 2.6f, -2}, {"UpsideDownDoor", -5, 1.4f, 2}, {"UpsideDownDoor", -5.6f, 2, 0},
        {"HalfWall", 0.5f, 0, 1},         {"HalfWall", 1.5f, 0, -1},
    };
    for (const Case& c : cases) {
        load();
        SCOPED_TRACE(std::string(c.door) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        startWithAim(0);
        place(c.x, c.y);
        enter(c.door);
        // 1 pushes towards +x, -1 towards -x, 2 towards +y and -2 towards -y. At x 1.4 the
        // character is left of the door at 2, hence 1; at (2, 0.3) it is beside the passage and
        // gets 0.
        EXPECT_EQ(Force::move, c.move);
        bool halfWall = std::string(c.door) == "HalfWall";
        // A door counts as crossed even when it gives no push, though the colour then stays 0; a
        // half wall pushes without counting.
        EXPECT_EQ(Force::crossing, halfWall ? 0 : 1);
        EXPECT_EQ(Force::color, halfWall || c.move == 0 ? 0.0f : 1.0f);
        EXPECT_EQ(ShopQuest::GreenCollision, halfWall ? 0 : 1);
    }
}

TEST_F(Doors, ColourRowsGiveTheDoorsColourOrKillInTheOwnOne) {
    struct Case {
        const char* door;
        int doorColor;
        float color;
        bool dies;
        float after;
    };
    // Switching swaps the colours: with 0 the green door gives 1 and the red one 2, with 1 the
    // reverse. A character already in the colour the door would give dies, as in the row
    // GreenDoorA, 1, 2.
    const Case cases[] = {
        {"GreenDoorA", 0, 0, false, 1}, {"GreenDoorA", 0, 2, false, 1}, {"GreenDoorA", 0, 1, true, 1},
        {"GreenDoorA", 1, 0, false, 2}, {"GreenDoorA", 1, 1, false, 2}, {"GreenDoorA", 1, 2, true, 2},
        {"RedDoorA", 0, 0, false, 2},   {"RedDoorA", 0, 1, false, 2},   {"RedDoorA", 0, 2, true, 2},
        {"RedDoorA", 1, 0, false, 1},   {"RedDoorA", 1, 2, false, 1},   {"RedDoorA", 1, 1, true, 1},
    };
    for (const Case& c : cases) {
        load();
        SCOPED_TRACE(std::string(c.door) + " switched " + std::to_string(c.doorColor) + " colour " +
                     std::to_string(c.color));
        startWithAim(0);
        Player::DoorColor = c.doorColor;
        Force::color = c.color;
        tint::Vec3 door = named(c.door).transform().position();
        place(door.x - 0.6f, door.y);
        enter(c.door);
        EXPECT_EQ(Force::color, c.after);
        EXPECT_EQ(player->deathAllowed() == 0, c.dies);
        EXPECT_EQ(Force::move, c.dies ? 0 : 1);
        EXPECT_EQ(AdsManager::deathAd, c.dies ? 2 : 0);  // the door and the lose sequence count it
        if (!c.dies) {
            EXPECT_EQ(named("Skin0").find<tint::Looks>()->getInteger("Color"), static_cast<int>(c.after));
        }
    }
}

TEST_F(Doors, CrossingCountersAreStoredAtOnceAndLeavingEndsThePush) {
    startWithAim(0);
    place(1.4f, 0);
    enter("GreenDoorA");
    // No frame runs after the touch, so the handler itself must write the counter; a missing key
    // would read as -999.
    EXPECT_EQ(stored("greenCollision"), 1);
    force->onPhysicsStep();
    EXPECT_EQ(force->direction, (tint::Vec2{1, 0}));
    force->onMeetEnd(named("GreenDoorA"));
    EXPECT_EQ(Force::move, 0);
    EXPECT_EQ(Force::crossing, 0);
    place(-2.6f, 0);
    enter("RedDoorA");
    EXPECT_EQ(stored("redCollision"), 1);
    EXPECT_EQ(Force::color, 2.0f);
    // A second green door while green: counted, sounded, deadly, not pushed.
    Force::color = 1;
    place(1.4f, 1);
    enter("GreenDoorB");
    EXPECT_EQ(stored("greenCollision"), 2);
    EXPECT_EQ(player->deathAllowed(), 0);
}

// A door whose character field names an object without one says which component it wanted.
TEST(DoorScene, ACharacterFieldNamingAnObjectWithoutOneNamesThePlayer) {
    TempFolder folder;
    auto file = folder.write("door.json", R"({"objects": [
        {"name": "Door", "components": [{"type": "Force", "player": "Wall"}]},
        {"name": "Wall", "components": []}]})");
    tint::HeadlessGame game{{}};
    std::vector<std::string> lines;
    auto previous = tint::Log::setSink([&](tint::LogLevel, const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(game.loadSceneFile(file));
    // The lambda refers to the local vector, so the former sink goes back before the assertions,
    // where a failed ASSERT would leave the test early.
    tint::Log::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("object 'Wall' has no Player"), std::string::npos) << lines[0];
}
