/*
 * Converts between Euler angles in degrees and quaternions. Angles come back in 0 up to but not
 * including 360, so a round trip may return a different but equal set: -30 about x returns as 330.
 */
#include "platform/core/Math.h"

#include <numbers>

namespace tint {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;

float normalizedDegrees(float d) {
    d = std::fmod(d, 360.f);
    if (d < 0) d += 360.f;
    // Rounding noise just below a full turn reads as 0: -0.0001 becomes 359.9999, then 0.
    if (d >= 359.9995f) d = 0;
    return d;
}
}  // namespace

// Z-X-Y order, as editors of 2D games usually apply Euler angles.
Quat Quat::fromEulerDegrees(Vec3 e) {
    // Quaternions hold half angles: 90 about z alone gives z = w = sin 45, about 0.707.
    float cx = std::cos(e.x * kDegToRad * .5f), sx = std::sin(e.x * kDegToRad * .5f);
    float cy = std::cos(e.y * kDegToRad * .5f), sy = std::sin(e.y * kDegToRad * .5f);
    float cz = std::cos(e.z * kDegToRad * .5f), sz = std::sin(e.z * kDegToRad * .5f);
    Quat q;
    q.w = cy * cx * cz + sy * sx * sz;
    q.x = cy * sx * cz + sy * cx * sz;
    q.y = sy * cx * cz - cy * sx * sz;
    q.z = cy * cx * sz - sy * sx * cz;
    return q;
}

Vec3 Quat::toEulerDegrees() const {
    float sinx = 2.f * (w * x - y * z);
    Vec3 e;
    // Within about 0.8 degrees of straight up or down, y and z turn about the same axis and cannot
    // be told apart. The whole turn goes into y: (90, 30, 10) returns as (90, 20, 0). This branch
    // also keeps asin from seeing a value rounded past 1.
    if (std::fabs(sinx) >= 0.9999f) {
        e.x = std::copysign(90.f, sinx);
        e.y = std::atan2(2.f * (w * y - x * z), 1.f - 2.f * (y * y + z * z)) * kRadToDeg;
        e.z = 0;
    } else {
        e.x = std::asin(sinx) * kRadToDeg;
        e.y = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y)) * kRadToDeg;
        e.z = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z)) * kRadToDeg;
    }
    return {normalizedDegrees(e.x), normalizedDegrees(e.y), normalizedDegrees(e.z)};
}

}  // namespace tint
