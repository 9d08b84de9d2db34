#pragma once

#include "platform/core/Math.h"

namespace tint {

// Critically damped smoothing of a 2D vector towards a target (Game Programming Gems 4, 1.10),
// with no speed limit. `rate` carries the rate of change between calls; smoothTime is at least 1e-4.
Vec2 dampTowards(Vec2 current, Vec2 target, Vec2& rate, float smoothTime, float frameSeconds);

}  // namespace tint
