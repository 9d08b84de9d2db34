/*
 * Maps raw 32-bit engine draws onto int and float ranges.
 */
#include "platform/core/Random.h"

namespace tint {

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first, because hi - lo can overflow an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Scales the draw down to 0..span-1: a draw of 2^31 with span 10 picks 5.
    std::uint64_t pick = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    return static_cast<int>(lo + static_cast<std::int64_t>(pick));
}

float Random::range(float lo, float hi) {
    // Dividing by the largest draw lets unit reach exactly 1.
    float unit = static_cast<float>(static_cast<double>(engine_()) / 4294967295.0);
    return lo + (hi - lo) * unit;
}

}  // namespace tint
