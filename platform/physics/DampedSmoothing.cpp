#include "platform/physics/DampedSmoothing.h"

#include <algorithm>

namespace tint {

Vec2 dampTowards(Vec2 current, Vec2 target, Vec2& rate, float smoothTime, float frameSeconds) {
    if (frameSeconds == 0) return current;  // a frozen game changes neither the value nor the rate
    float omega = 2.f / std::max(0.0001f, smoothTime);
    float x = omega * frameSeconds;
    float k = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec2 delta = current - target;
    Vec2 m = (rate + delta * omega) * frameSeconds;
    rate = (rate - m * omega) * k;
    Vec2 result = target + (delta + m) * k;
    if ((target - current).dot(result - target) > 0) {  // passed the target: stop on it
        rate = {};
        return target;
    }
    return result;
}

}  // namespace tint
