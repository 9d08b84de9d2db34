#pragma once

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"

// The joystick of a headless test: held at `deflection` (over any keys) while one frame runs.
inline void steerOneFrame(tint::HeadlessGame& game, tint::Vec2 deflection) {
    game.world().input().setAxes(deflection);
    game.world().input().setAxesOverride(true);
    game.run(1);
}
