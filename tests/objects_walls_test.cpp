/*
 * Checks how walls, books and an eraser answer to contact in a headless world. Nothing is moved
 * into place: a test builds its objects, sends a meet-start, meeting or meet-end straight to one
 * of them, and runs frames where the effect needs time to show. Several tests send the same
 * contact from a minion and from the player, because the two must differ. Book::color and
 * Player::hasClone are static, so their values carry over from one object, and one test, to the
 * next.
 */
#include <gtest/gtest.h>

#include "monsters_world.h"
#include "objects/BlueWall.h"
#include "objects/Book.h"
#include "objects/PoluStena.h"
#include "objects/StenaBook.h"
#include "objects/Sterka.h"
#include "platform/core/ClassVariables.h"
#include "platform/physics/BoxShape.h"
#include "platform/view/SpriteDisplay.h"
#include "player/Player.h"

using namespace tint;
using namespace monsters_test;

namespace {
constexpr int kFps = 60;

struct WallTest : ::testing::Test {
    HeadlessGame game{{}};
    World& world = game.world();
    SceneObject& player = object(world, "Player", {}, "Player");
    SceneObject& minion = object(world, "Minion", {}, "BlueMinion");

    SceneObject& wall(int color) {
        auto& o = object(world, "Wall", {}, "StenaBook");
        add<StenaBook>(o, [color](StenaBook& w) { w.StartColor = color; });
        return o;
    }
    Book& book(int color) {
        auto& o = object(world, "Book", {}, "Book");
        return add<Book>(o, [color](Book& b) { b.StartColor = color; });
    }
    // Counts by tag in the live world, so a wall drops out only once its removal has gone through;
    // the tests run a frame between a contact and this count.
    int standing(int color) {
        int n = 0;
        for (auto* o : world.allTagged("StenaBook"))
            if (o->find<StenaBook>()->StartColor == color) ++n;
        return n;
    }
};
}  // namespace

TEST_F(WallTest, ABookRemovesTheWallsOfItsColourOnly) {
    for (int color : {0, 0, 1, 1, 2}) wall(color);
    auto& green = book(1);
    tint::ObjRef greenObject(&green.object());  // outlives a removal
    auto& white = book(0);
    game.run(1);
    EXPECT_EQ(Book::color, 0);  // the last book to start wins
    world.dispatchMeetStart(green.object(), player);
    game.run(1);
    EXPECT_EQ(standing(1), 0);
    EXPECT_EQ(standing(0), 2);
    EXPECT_EQ(standing(2), 1);
    EXPECT_FALSE(static_cast<bool>(greenObject));
    world.dispatchMeetStart(white.object(), player);
    game.run(1);
    EXPECT_EQ(standing(0), 0);
    EXPECT_EQ(standing(2), 1);
}

TEST_F(WallTest, ABookTouchedByAnythingElseVanishesAndLeavesTheWalls) {
    wall(2);
    auto& red = book(2);
    tint::ObjRef redObject(&red.object());  // outlives a removal
    game.run(1);
    world.dispatchMeetStart(red.object(), minion);
    game.run(1);
    EXPECT_FALSE(static_cast<bool>(redObject));
    EXPECT_EQ(standing(2), 1);
}

TEST_F(WallTest, ABookSkipsWallsAnEarlierBookRemovedAndWallsBuiltAfterItStarted) {
    wall(1);
    auto& first = book(1);
    auto& second = book(1);
    game.run(1);
    // This wall has the right colour but came too late for either book's first frame, so it is the
    // one wall still counted at the end. The second book meanwhile must cope with its wall already
    // being gone.
    wall(1);  // not there at the books' first frame
    world.dispatchMeetStart(first.object(), player);
    game.run(1);
    world.dispatchMeetStart(second.object(), player);
    game.run(1);
    EXPECT_EQ(standing(1), 1);
}

TEST_F(WallTest, HalfWallClosesBehindThePlayer) {
    auto& o = object(world, "Half", {}, "Polu Stena");
    auto& box = add<BoxShape>(o, [](BoxShape& b) { b.triggerOn = true; });
    auto& renderer = o.add<SpriteDisplay>();
    o.add<Looks>();
    add<PoluStena>(o, [](PoluStena& h) { h.alpha = 0.4f; });
    game.run(1);
    world.dispatchMeetEnd(o, minion);
    EXPECT_TRUE(box.trigger());
    world.dispatchMeetEnd(o, player);
    EXPECT_FALSE(box.trigger());
    EXPECT_EQ(can(box), 1);
    // 0.42 * 60 is 25.2, cut to 25, so this runs 24 frames and the wall must still be closing. The
    // two frames after that make 26, past the 0.42 seconds, and the faded look must be in place.
    game.run(static_cast<int>(0.42 * kFps) - 1);
    EXPECT_EQ(can(box), 1);
    EXPECT_EQ(renderer.materialColor.a, 1);
    game.run(2);
    EXPECT_EQ(can(box), 2);
    EXPECT_FLOAT_EQ(renderer.materialColor.a, 0.4f);
    EXPECT_EQ(renderer.materialColor.r, 1);
}

TEST_F(WallTest, BlueWallFollowsTheCarriedClone) {
    struct Case {
        int check, hasClone;
        bool solidAfter;
    };
    // With check at 1, a carried clone opens the wall and none closes it; with check at 0 the box
    // stays solid even with a clone.
    for (auto c : {Case{1, 1, false}, Case{1, 0, true}, Case{1, 7, false}, Case{0, 1, true}}) {
        auto& o = object(world, "Blue Wall");
        auto& solid = o.add<BoxShape>();
        add<BoxShape>(o, [](BoxShape& b) { b.triggerOn = true; });
        add<BlueWall>(o, [&](BlueWall& w) {
            w.boxCollider = &solid;
            w.check = c.check;
        });
        if (c.hasClone == 7) {  // a value that is neither flag leaves the wall as it was
            // Opens the wall first. If the 7 were then treated like 0, the box would be solid
            // again and the case would fail.
            Player::hasClone = 1;
            world.dispatchMeeting(o, player);
        }
        Player::hasClone = c.hasClone;
        world.dispatchMeeting(o, player);
        EXPECT_EQ(solid.enabled(), c.solidAfter) << c.check << " " << c.hasClone;
    }
    // The flag is static and would otherwise reach the next test as the last case left it.
    Player::hasClone = 0;
}

TEST_F(WallTest, BlueWallClosesAgainOnceTheCloneIsDropped) {
    auto& o = object(world, "Blue Wall");
    auto& solid = o.add<BoxShape>();
    auto& wall = add<BlueWall>(o, [&](BlueWall& w) {
        w.boxCollider = &solid;
        w.check = 1;
    });
    Player::hasClone = 1;
    wall.Change();
    EXPECT_FALSE(solid.enabled());
    Player::hasClone = 0;
    world.dispatchMeeting(o, minion);
    EXPECT_FALSE(solid.enabled());  // only the player's presence applies the rule
    world.dispatchMeeting(o, player);
    EXPECT_TRUE(solid.enabled());
}

TEST_F(WallTest, EraserGoesOnThePlayersTouchOnly) {
    auto& o = object(world, "Eraser");
    o.add<Sterka>();
    ObjRef held(&o);
    world.dispatchMeetStart(o, minion);
    game.run(1);
    EXPECT_TRUE(alive(held));
    world.dispatchMeetStart(o, player);
    game.run(1);
    EXPECT_FALSE(alive(held));
}
