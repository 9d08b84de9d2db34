/*
 * Checks dampTowards against fixed positions and rates, covering plain frames, a zero time step,
 * overshoot with and without the stop on the target, and the lower limit on the smoothing time. A
 * table row makes one call and compares both the returned position and the rate left for the next
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/physics/DampedSmoothing.h"

using namespace tint;

namespace {
struct DampCase {
    const char* name;
    Vec2 current, target, rate;
    float smoothTime, dt;
    Vec2 expected, expectedRate;
};
}  // namespace

// Values worked out by hand from the formula (omega = 2/s, x = omega*d, k = 1/(1+x+0.48x^2+0.235x^3)).
TEST(SmoothingTest, MatchesHandWorkedValues) {
    // First row: omega = 2/0.08 = 25 and x = 25/60 = 0.4167, so k = 0.6592 and the result is 4.3 -
    // (4.3 + 4.3 * 0.4167) * 0.6592 = 0.2844. The second row starts from that position and rate.
    const DampCase cases[] = {
        {"first frame from rest",
         {0, 0},
         {4.3f, 0},
         {0, 0},
         0.08f,
         1 / 60.f,
         {0.2843975f, 0},
         {29.526489f, 0}},
        {"second frame",
         {0.2843975f, 0},
         {4.3f, 0},
         {29.526489f, 0},
         0.08f,
         1 / 60.f,
         {0.874381f, 0},
         {38.927489f, 0}},
        {"time scale 0 changes nothing", {1, 2}, {4.3f, 0}, {3, -4}, 0.08f, 0, {1, 2}, {3, -4}},
        {"overshoot stops on the target", {0, 0}, {1, 0}, {100, 0}, 0.08f, 0.1f, {1, 0}, {0, 0}},
        // x passes its target but the pair as a whole has not: no clamp.
        {"one axis past, dot product negative",
         {0, 0},
         {1, 1},
         {60, -60},
         0.08f,
         0.05f,
         {1.2168267f, -0.5177866f},
         {4.6979108f, 13.370977f}},
        {"dot product positive", {0, 0}, {1, 1}, {200, -20}, 0.08f, 0.05f, {1, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because dampTowards changes the rate it is given.
        Vec2 rate = c.rate;
        Vec2 result = dampTowards(c.current, c.target, rate, c.smoothTime, c.dt);
        EXPECT_NEAR(result.x, c.expected.x, 1e-4);
        EXPECT_NEAR(result.y, c.expected.y, 1e-4);
        EXPECT_NEAR(rate.x, c.expectedRate.x, 1e-3);
        EXPECT_NEAR(rate.y, c.expectedRate.y, 1e-3);
    }
}

TEST(SmoothingTest, SmoothTimeBelowTheFloorActsAsTheFloor) {
    Vec2 rateZero{}, rateFloor{};
    Vec2 a = dampTowards({0, 0}, {1, 0}, rateZero, 0, 1 / 60.f);
    Vec2 b = dampTowards({0, 0}, {1, 0}, rateFloor, 0.0001f, 1 / 60.f);
    EXPECT_EQ(a, b);
    EXPECT_EQ(rateZero, rateFloor);
    // At the floor x = 20000/60 = 333 and k is about 1.1e-7, so one frame covers nearly the whole
    // way without passing the target.
    EXPECT_GT(a.x, 0.99f);
    EXPECT_LE(a.x, 1.f);
}
