/*
 * Runs followers along small paths frame by frame and checks where they stand, which point they
 * head for and when they disappear. On creation a follower is put on its path's current point and
 * stands still; its routines then restore the saved speed and walk it, and each arrival advances
 * the index kept in the path. Because that index belongs to the path, followers sharing one
 * influence each other. Timing is counted in frames of a 60 per second game, so a changed order of
 * steps within a frame shows up as an off-by-one here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "monsters_world.h"

using namespace tint;
using namespace monsters_test;

namespace {
struct FollowerTest : ::testing::Test {
    HeadlessGame game{{}};
    World& world = game.world();

    Vec3 at(const FollowPath& f) const { return f.transform().position(); }
    // Freezes game time only; run() still steps frames, which is how the tests tell game time from
    // frame count.
    void pause() { world.time().setGameSpeed(0); }
    void resume() { world.time().setGameSpeed(1); }
};

constexpr int kFps = 60;
}  // namespace

TEST_F(FollowerTest, StartsOnItsFirstPointAndSetsItsState) {
    auto& p = path(world, {{2, 1}, {3, 1}}, PathTypes::linear, 1, 1);
    auto& f = follower(world, &p, [](FollowPath& f) {
        f.keyStart = 2;
        f.startColor = 2;
        f.speed = 3;
    });
    EXPECT_EQ(at(f), (Vec3{3, 1, 0}));  // moveingTo names the first point
    EXPECT_EQ(f.keyCount, 2);
    EXPECT_EQ(can(f), 1);
    // The colour is static, so a follower's startColor sets it for all followers.
    EXPECT_EQ(FollowPath::color, 2);
    EXPECT_EQ(f.speed, 0);  // standing still until the first frame's routines
    EXPECT_EQ(f.savedSpeed(), 3);
    game.run(2);
    EXPECT_EQ(f.speed, 3);
}

TEST_F(FollowerTest, MoveingReachesAPointOneUnitAwayInHalfASecondAndStandsOnIt) {
    auto& p = path(world, {{0, 0}, {1, 0}, {1, 1}});
    auto& f = follower(world, &p, [](FollowPath& f) {
        f.speed = 2;
        // Small enough that the follower counts as arrived only when it is practically on the
        // point.
        f.maxDistance = 0.001f;
    });
    game.run(1);  // arrives at once on point 0 and heads for point 1; starts walking next frame
    ASSERT_EQ(f.pointInPath->CurrentIndex(), 1);
    int frames = 0;
    // The limit of 200 frames turns a follower that never arrives into a failed check instead of
    // an endless loop.
    while (f.pointInPath->CurrentIndex() == 1 && frames < 200) {
        game.run(1);
        ++frames;
        if (f.pointInPath->CurrentIndex() == 1) {
            EXPECT_LT(at(f).x, 1.0f);
        }
    }
    // One unit at speed 2 takes 0.5 s, which is 30 steps of 1/30 unit.
    EXPECT_EQ(frames, kFps / 2);
    EXPECT_EQ(at(f), (Vec3{1, 0, 0}));  // exactly on it in the arrival frame
    EXPECT_EQ(f.pointInPath->CurrentIndex(), 2);
}

TEST_F(FollowerTest, LerpingCoversAFractionOfTheRestPerFrame) {
    auto& p = path(world, {{0, 0}, {6, 0}});
    auto& f = follower(world, &p, [](FollowPath& f) {
        f.Type = MovementType::Lerping;
        f.maxDistance = 0.5f;
    });
    game.run(2);
    float before = at(f).x;
    game.run(1);
    // Each frame covers 1/60 of what is left, so steps shrink towards the point: with 6 units left
    // it is 0.1, with 3 left 0.05.
    EXPECT_NEAR(at(f).x - before, (6 - before) / kFps, 1e-4);
    game.run(kFps * 2);  // 6 e^-t is still above 0.5 after 2 s
    EXPECT_EQ(f.pointInPath->CurrentIndex(), 1);
    for (int i = 0; i < kFps && f.pointInPath->CurrentIndex() == 1; ++i) game.run(1);
    EXPECT_EQ(f.pointInPath->CurrentIndex(), 0);  // arrived within 0.5 and turned back to point 0
    // Arrival does not snap a lerping follower onto the point. It turns back from where it is,
    // just inside 0.5 of x = 6, and one frame there is less than 0.01 units.
    EXPECT_GT(at(f).x, 5.5f);
    EXPECT_LT(at(f).x, 5.6f);
    auto& never = follower(world, &p, [](FollowPath& f) {
        f.Type = MovementType::Lerping;
        f.maxDistance = 0;
        f.speed = 5;
    });
    // This one starts exactly on its point, yet with maxDistance 0 even a distance of 0 is no
    // arrival, so its index stays put for 20 seconds.
    int index = never.pointInPath->CurrentIndex();
    game.run(kFps * 20);
    EXPECT_EQ(never.pointInPath->CurrentIndex(), index);
}

TEST_F(FollowerTest, StandsStillForWaiterAndNotAtAllWhilePaused) {
    auto& p = path(world, {{0, 0}, {5, 0}});
    auto& f = follower(world, &p, [](FollowPath& f) {
        f.waiter = 2;
        f.speed = 1;
    });
    // 118 frames are just short of the 2 seconds of waiter; the 4 that follow carry it past them.
    game.run(2 * kFps - 2);
    EXPECT_EQ(at(f).x, 0);
    game.run(4);
    EXPECT_EQ(f.speed, 1);
    game.run(30);
    float walked = at(f).x;
    EXPECT_GT(walked, 0.4f);
    pause();
    game.run(kFps);
    EXPECT_EQ(at(f).x, walked);
    // Created while the game is frozen, so none of its half second has passed after 60 frames. The
    // same 60 frames after resume() are plenty.
    auto& late = follower(world, &p, [](FollowPath& f) { f.waiter = 0.5f; });
    game.run(kFps);
    EXPECT_EQ(late.speed, 0);  // the stand-still does not end under a frozen game
    resume();
    game.run(kFps);
    EXPECT_EQ(late.speed, 1);
}

TEST_F(FollowerTest, LeavingThePlayfieldRemovesTheFollower) {
    struct Case {
        Vec3 pushedTo;
        bool removed;
    };
    // The limits lie between 12.6 and 12.7 sideways and between 5.6 and 5.7 up and down, on both
    // sides of the centre. A path of one point is enough to put the follower there, since it
    // starts on it.
    for (auto c : {Case{{-12.7f, 0, 0}, true}, Case{{12.7f, 0, 0}, true}, Case{{0, 5.7f, 0}, true},
                   Case{{0, -5.7f, 0}, true}, Case{{12.6f, 0, 0}, false}, Case{{-12.6f, 5.6f, 0}, false}}) {
        auto& p = path(world, {{c.pushedTo.x, c.pushedTo.y}});
        auto& f = follower(world, &p);
        tint::ObjRef fObject(&f.object());  // outlives a removal
        game.run(2);
        EXPECT_EQ(static_cast<bool>(fObject), !c.removed) << c.pushedTo.x << "," << c.pushedTo.y;
    }
    auto& pathless = follower(world, nullptr, {}, "", {20, 0, 0});
    tint::ObjRef pathlessObject(&pathless.object());  // outlives a removal
    game.run(2);
    EXPECT_TRUE(static_cast<bool>(pathlessObject));  // no path: never tested against the bounds
    EXPECT_FALSE(pathless.pointInPath.has_value());
}

TEST_F(FollowerTest, AFollowerWhosePointIsGoneStopsWhereItIs) {
    auto& p = path(world, {{0, 0}, {4, 0}});
    auto& f = follower(world, &p, [](FollowPath& f) { f.speed = 2; });
    // About 0.6 of the 4 units, so the point disappears while the follower is between points.
    game.run(20);
    world.remove(*p.PathElements[1]);
    // The point is gone only after this frame, so the resting place is read after it and not
    // before.
    game.run(1);
    Vec3 stopped = at(f);
    game.run(kFps);
    EXPECT_EQ(at(f), stopped);
    auto& empty = path(world, {});
    // With no point to be put on, the follower keeps the position its object was created with.
    auto& still = follower(world, &empty, {}, "", {1, 2, 0});
    game.run(kFps);
    EXPECT_EQ(at(still), (Vec3{1, 2, 0}));
}

TEST_F(FollowerTest, TwoFollowersOnOnePathSkipThePointsTheOtherConsumed) {
    auto& p = path(world, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, PathTypes::loop);
    auto& a = follower(world, &p, [](FollowPath& f) { f.speed = 0.5f; });
    auto& b = follower(world, &p, [](FollowPath& f) { f.speed = 0.5f; });
    game.run(1);  // both stand on point 0: a arrives and takes 1, b arrives and takes 2
    EXPECT_EQ(a.pointInPath->CurrentIndex(), 1);
    EXPECT_EQ(b.pointInPath->CurrentIndex(), 2);
    EXPECT_EQ(p.moveingTo, 2);
}

TEST_F(FollowerTest, GuideVanishesAtTheEndOfALinearPathOnly) {
    auto& p = path(world, {{0, 0}, {1, 0}});
    auto rabAnim = [&](FollowPath& f) {
        f.speed = 4;
        f.rab = f.anim;
    };
    auto& guide = follower(world, &p, rabAnim, "Rab");
    tint::ObjRef guideObject(&guide.object());  // outlives a removal
    game.run(1);
    int frames = 0;
    while (p.movementDirection == 1 && frames++ < 100) game.run(1);
    EXPECT_EQ(can(guide), 0);
    game.run(1);  // the frame after the turn starts the vanishing
    EXPECT_EQ(guide.speed, 0);
    EXPECT_EQ(guide.rab->getInteger("can"), 1);
    // 0.33 s is 19.8 frames. The cast gives 19, so the guide is checked 17 frames after the start
    // and again after 20, on either side of the end.
    game.run(static_cast<int>(0.33 * kFps) - 2);
    EXPECT_TRUE(static_cast<bool>(guideObject));
    game.run(3);
    EXPECT_FALSE(static_cast<bool>(guideObject));

    auto& loop = path(world, {{0, 0}, {1, 0}, {1, 1}}, PathTypes::loop);
    auto& looping = follower(world, &loop, rabAnim, "Rab");
    tint::ObjRef loopingObject(&looping.object());  // outlives a removal
    // A loop never turns its direction. At speed 4 these 5 seconds are up to 20 units on a round
    // of about 3.4, so the guide passes the last point several times without vanishing.
    game.run(5 * kFps);
    EXPECT_TRUE(static_cast<bool>(loopingObject));
}

TEST_F(FollowerTest, AwakerCarriesOnFromThePathsCurrentIndex) {
    auto& p = path(world, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, PathTypes::loop);
    auto& guide = follower(world, &p, [](FollowPath& f) { f.speed = 3; });
    game.run(kFps / 2);
    // Point i lies at x = i, so this index is also the place where Awaker() must put the guide.
    int index = p.moveingTo;
    ASSERT_GT(index, 0);
    guide.setEnabled(false);
    // Different from the saved 3, so the checks below can tell the current speed from the saved
    // one.
    guide.speed = 7;
    guide.Awaker();
    EXPECT_EQ(at(guide), (Vec3{static_cast<float>(index), 0, 0}));
    EXPECT_EQ(guide.speed, 7);         // no stand-still on re-arming
    EXPECT_EQ(guide.savedSpeed(), 3);  // and the saved speed is kept
}
