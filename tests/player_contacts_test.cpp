/*
 * Runs the player's contact rules as a table: each row gives the state before a contact, the
 * object touched and the state expected after it. The rules read and write static fields on Force,
 * Player, Exit, Aim and Book as well as the monster's own component, so every row loads and starts
 * the scene again and sets all of them. Two further tests follow effects the table doesn't look
 * at: how a carried clone is shown and hidden over time, and what a pill does to the doors.
 */
#include <vector>

#include "flow/Aim.h"
#include "monsters/FollowPath.h"
#include "objects/Book.h"
#include "objects/ColourDoor.h"
#include "objects/Exit.h"
#include "player_fixture.h"

namespace {
// The state a contact is tried in, and what it must leave behind.
struct Given {
    float color = 0;
    int doorColor = 0;
    int keycount = 0;
    int hasClone = 0;
    int collect = 5;
    int goal = 1;  // the level's goal kind: 0 the exit, 1 candies, 3 minions, 4 clones
    int bookColor = 0;
    int monsterKeys = 0;
    int monsterColor = 0;
    int crossing = 0;
};
// Aim::collect can rightly end at -1, as in the rows whose goal is 0, so -1 can't mean "unchanged"
// here as it does for the other two fields.
constexpr int kAsGiven = -100;
// The defaults describe a contact that changes nothing, so a row ending in {} asserts no win, no
// loss, no jump and every counter as it was.
struct Expect {
    bool win = false;
    bool lose = false;
    bool jump = false;
    int hasClone = -1;   // -1: as given
    int doorColor = -1;  // -1: as given
    int collect = kAsGiven;
};
struct Row {
    const char* other;
    bool whileIn;  // the while-in-trigger rules instead of the entry rules
    Given given;
    Expect expect;
};

class ContactRules : public PlayerScene {
  protected:
    // Plays one row from a fresh scene. The state is written after load and start, so nothing
    // those two set can replace the row's values.
    void check(const Row& row) {
        SCOPED_TRACE(std::string(row.other) + " colour " + std::to_string(row.given.color));
        load();
        start();
        Force::color = row.given.color;
        Force::crossing = row.given.crossing;
        Player::DoorColor = row.given.doorColor;
        Player::hasClone = row.given.hasClone;
        Exit::keycount = row.given.keycount;
        Aim::collect = row.given.collect;
        Aim::WhatMode = row.given.goal;
        Book::color = row.given.bookColor;
        // Set for every row, even those that touch something else, so that the monster always
        // matches the row.
        auto* monster = named("Monster").find<FollowPath>();
        monster->keyCount = row.given.monsterKeys;
        monster->startColor = row.given.monsterColor;
        if (row.whileIn)
            stay(row.other);
        else
            touch(row.other);
        EXPECT_EQ(player->winStarted(), row.expect.win);
        // A loss is read from deathAllowed() having dropped to 0.
        EXPECT_EQ(player->deathAllowed() == 0, row.expect.lose);
        EXPECT_EQ(player->jumping(), row.expect.jump);
        const Expect& e = row.expect;
        // Any negative expectation means "as given", so a row can't ask for a negative hasClone or
        // DoorColor.
        EXPECT_EQ(Player::hasClone, e.hasClone < 0 ? row.given.hasClone : e.hasClone);
        EXPECT_EQ(Player::DoorColor, e.doorColor < 0 ? row.given.doorColor : e.doorColor);
        EXPECT_EQ(Aim::collect, e.collect == kAsGiven ? row.given.collect : e.collect);
    }
};
}  // namespace

TEST_F(ContactRules, EveryRowAndItsConditions) {
    // Neighbouring rows differ in as little as possible to pin down one condition. With colour 2,
    // GreenImage wins at keycount 0 and does nothing at 1, while colour 1 loses even with 3 keys.
    // Hole takes the clone and lowers collect from 2 to 1 without a win; from 1 to 0 it wins. A
    // keycount or monsterKeys of -1 matches neither the zero case nor the positive one.
    const std::vector<Row> rows = {
        {"Hole", false, {.hasClone = 0}, {}},
        {"Hole", false, {.hasClone = 1, .collect = 2}, {.hasClone = 0, .collect = 1}},
        {"Hole", false, {.hasClone = 1, .collect = 1}, {.win = true, .hasClone = 0, .collect = 0}},
        {"Clone1", false, {.hasClone = 0}, {.hasClone = 1}},
        {"Clone1", false, {.hasClone = 1}, {}},
        {"PortalBlue1", false, {.color = 1}, {.jump = true}},
        {"PortalBlue2", false, {.color = 2}, {.jump = true}},
        {"PortalGreen1", false, {.color = 1}, {}},
        {"PortalGreen1", false, {.color = 0}, {.jump = true}},
        {"PortalGreen2", false, {.color = 2}, {.jump = true}},
        {"PortalRed1", false, {.color = 2}, {}},
        {"PortalRed2", false, {.color = 1}, {.jump = true}},
        {"Book", false, {.color = 2, .bookColor = 2}, {.lose = true}},
        {"Book", false, {.color = 1, .bookColor = 1}, {.lose = true}},
        {"Book", false, {.color = 2, .bookColor = 1}, {}},
        {"Book", false, {.color = 0, .bookColor = 0}, {}},
        {"Pill", false, {.doorColor = 0}, {.doorColor = 1}},
        {"Pill", false, {.doorColor = 1}, {.doorColor = 0}},
        {"Pill", false, {.doorColor = 5}, {}},
        {"KeyTouch", false, {}, {}},
        {"GreenImage", false, {.color = 2, .keycount = 0}, {.win = true}},
        {"GreenImage", false, {.color = 2, .keycount = 1}, {}},
        {"GreenImage", false, {.color = 1, .keycount = 3}, {.lose = true}},
        {"GreenImage", false, {.color = 0, .keycount = 0}, {}},
        {"RedImage", false, {.color = 1, .keycount = 0}, {.win = true}},
        {"RedImage", false, {.color = 2, .keycount = 0}, {.lose = true}},
        {"RedImage", false, {.color = 0, .keycount = 0}, {}},
        {"WhiteImage", false, {.keycount = 0}, {.win = true}},
        {"WhiteImage", false, {.keycount = 1}, {}},
        {"WhiteImage", false, {.keycount = -1}, {}},
        {"Candy", false, {.collect = 1}, {.win = true, .collect = 0}},
        {"Candy", false, {.collect = 3}, {.collect = 2}},
        {"Monster", false, {.monsterKeys = 2}, {.lose = true}},
        {"Monster", false, {.color = 1, .monsterKeys = 0, .monsterColor = 1}, {.lose = true}},
        {"Monster", false, {.color = 2, .monsterKeys = 0, .monsterColor = 2}, {.lose = true}},
        {"Monster", false, {.color = 2, .monsterKeys = 0, .monsterColor = 1}, {.win = true}},
        {"Monster", false, {.color = 0, .monsterKeys = 0, .monsterColor = 1}, {.win = true}},
        {"Monster", false, {.monsterKeys = -1}, {}},
        {"MinionBlue", true, {.collect = 2}, {.collect = 1}},
        {"MinionBlue", true, {.collect = 2, .crossing = 1}, {}},
        {"MinionRed", true, {.color = 2, .collect = 2}, {.lose = true}},
        {"MinionRed", true, {.color = 1, .collect = 1}, {.win = true, .collect = 0}},
        {"MinionRed", true, {.color = 2, .crossing = 1}, {}},
        {"MinionGreen", true, {.color = 1, .collect = 2}, {.lose = true}},
        {"MinionGreen", true, {.color = 0, .collect = 2}, {.collect = 1}},
        {"MinionGreen", true, {.color = 2, .collect = 2}, {.collect = 1}},
        // Where the goal is the exit, goal items are counted but win nothing: only the exit or the monster.
        {"MinionBlue", true, {.collect = 0, .goal = 0}, {.collect = -1}},
        {"Candy", false, {.collect = 0, .goal = 0}, {.collect = -1}},
        {"Hole", false, {.hasClone = 1, .collect = 0, .goal = 0}, {.hasClone = 0, .collect = -1}},
    };
    for (const Row& row : rows) check(row);
}

TEST_F(ContactRules, PickingUpACloneShowsItsLookAndItGoesDroppingItHidesTheCarriedOne) {
    load();
    start();
    // This is the clone the player carries, a different object from Clone1 in the scene, and it
    // stays usable after Clone1 has removed itself.
    tint::SceneObject& carried = *player->clone.get();
    EXPECT_FALSE(carried.activeFlag());
    touch("Clone1");
    EXPECT_TRUE(carried.activeFlag());
    EXPECT_EQ(carried.find<tint::SpriteDisplay>()->sprite.name, "clone_3");
    // Clone1 goes after a delay, so the test waits before looking for it by name.
    seconds(0.6);
    EXPECT_EQ(world().findByName("Clone1"), nullptr);  // it removed itself
    touch("Hole");
    EXPECT_EQ(carried.find<tint::Looks>()->getInteger("can"), 1);
    // The carried clone must still be showing 0.3 seconds after the drop and be hidden by 0.6,
    // which leaves time for the change in its look to be seen.
    seconds(0.3);
    EXPECT_TRUE(carried.activeFlag());
    seconds(0.3);
    EXPECT_FALSE(carried.activeFlag());
}

TEST_F(ContactRules, APillTakenTwiceSwitchesEveryDoorTwiceAndRestoresTheFlag) {
    load();
    start();
    touch("Pill");
    touch("Pill");
    // The flag goes 0, 1, 0. Each door keeps its own DoorColo, so the flag being back at 0 says
    // nothing about the doors and they are checked one by one.
    EXPECT_EQ(Player::DoorColor, 0);
    for (const char* door : {"GreenDoorA", "GreenDoorB", "RedDoorA", "TurnedDoor"})
        EXPECT_EQ(named(door).find<ColourDoor>()->DoorColo, 0) << door;
}
