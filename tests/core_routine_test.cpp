/*
 * Runs probe routines in a headless game with no scene file and checks the exact frame in which
 * they resume, under normal, halved and zero game speed. A probe's counter shows how far its
 * routine has got: one count before each wait and one after the last. Physics steps and seeded
 * random ranges are checked here too.
 */
#include <gtest/gtest.h>

#include "core_probe.h"
#include "platform/headless/HeadlessGame.h"

using namespace tint;

namespace {
struct RoutineTest : ::testing::Test {
    HeadlessGame game{{}};
    World& world = game.world();
    HookProbe& probe = world.createObject("R").add<HookProbe>();
};

// Frames are 1/60 s. A wait of w seconds begun in frame F resumes in the first frame whose clock
// has reached the deadline, and never in the frame that began it.
struct WaitCase {
    double seconds;
    int framesBeforeResume;
};
}  // namespace

TEST_F(RoutineTest, ScaledWaitsResumeWhenTheirTimeIsReached) {
    for (WaitCase c : {WaitCase{0.5, 30}, WaitCase{0.05, 3}, WaitCase{0.0, 1}, WaitCase{1.0 / 60, 1}}) {
        probe.counter = 0;
        probe.startRoutine(probe.countEvery(c.seconds, 1, false));
        // startRoutine runs the body up to its first wait at once, so the first count needs no
        // frame.
        ASSERT_EQ(probe.counter, 1);
        // For 0.5 s this runs 29 frames with the routine still waiting, and the 30th resumes it;
        // for 0.0 s it runs none.
        game.run(c.framesBeforeResume - 1);
        EXPECT_EQ(probe.counter, 1) << c.seconds;
        game.run(1);
        EXPECT_EQ(probe.counter, 2) << c.seconds;
    }
}

TEST_F(RoutineTest, TenStepsOfAFiftiethAddUpWithoutDrift) {
    // 0.05 s waits at 1/60 s frames: 3 frames each, so ten of them end exactly on frame 30.
    probe.startRoutine(probe.countEvery(0.05, 10, false));
    // Nine waits have ended by frame 27 and the tenth step is counted, giving 10; frame 30 ends
    // the tenth wait and adds the closing count.
    game.run(29);
    EXPECT_EQ(probe.counter, 10);
    game.run(1);
    EXPECT_EQ(probe.counter, 11);
}

TEST_F(RoutineTest, GameSpeedZeroStopsScaledWaitsButNotRealOnes) {
    world.time().setGameSpeed(0);
    probe.startRoutine(probe.countEvery(0.5, 1, false));
    auto& real = world.createObject("Real").add<HookProbe>();
    real.startRoutine(real.countEvery(0.5, 1, true));
    // These 120 frames are 2 s of real time, well past the 0.5 s real wait, while the scaled clock
    // stands still.
    game.run(120);
    EXPECT_EQ(probe.counter, 1);
    EXPECT_EQ(real.counter, 2);
    EXPECT_EQ(world.time().frameSeconds(), 0.f);
    world.time().setGameSpeed(1);
    game.run(30);
    EXPECT_EQ(probe.counter, 2);
}

TEST_F(RoutineTest, HalfGameSpeedDoublesAScaledWait) {
    world.time().setGameSpeed(0.5f);
    probe.startRoutine(probe.countEvery(0.5, 1, false));
    // At half speed a frame adds 1/120 s of scaled time, so 0.5 s takes 60 frames.
    game.run(59);
    EXPECT_EQ(probe.counter, 1);
    game.run(1);
    EXPECT_EQ(probe.counter, 2);
}

TEST_F(RoutineTest, PhysicsStepsFollowScaledTime) {
    struct StepCounter : Component {
        int steps = 0;
        void onPhysicsStep() override { ++steps; }
    };
    auto& counter = world.createObject("Steps").add<StepCounter>();
    game.run(60);
    // Sixty frames are one second, so 50 steps mean one step per 0.02 s of scaled time.
    EXPECT_EQ(counter.steps, 50);
    world.time().setGameSpeed(0);
    game.run(60);
    EXPECT_EQ(counter.steps, 50);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    HookProbe::log().clear();
    probe.startRoutine(probe.untilEndOfFrame());
    EXPECT_TRUE(HookProbe::log().empty());
    game.run(1);
    EXPECT_EQ(HookProbe::log().back(), "R:end-of-frame");
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponent) {
    probe.startRoutine(probe.countEvery(0.1, 5, false));
    probe.startRoutine(probe.countEvery(0.1, 5, true));
    EXPECT_EQ(world.scheduler().count(), 2u);
    probe.stopAllRoutines();
    game.run(60);
    // Each routine counted once before its first wait; a total of 2 shows that neither went on.
    EXPECT_EQ(probe.counter, 2);
    EXPECT_EQ(world.scheduler().count(), 0u);
}

TEST(RandomTest, RangesAndRepeatability) {
    // Equal seeds stay in step only while both generators get the same calls in the same order.
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        int n = a.range(0, 7);
        EXPECT_EQ(n, b.range(0, 7));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 7);
        float f = a.range(-1.f, 1.f);
        EXPECT_EQ(f, b.range(-1.f, 1.f));
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_EQ(a.range(3, 3), 3);
}
