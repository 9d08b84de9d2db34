#pragma once

#include "platform/core/Math.h"

namespace tint {

class Camera;

// World units to window pixels (y down) through a camera, or a default view at the origin.
struct PixelView {
    Vec2 centre{};
    float pixelsPerUnit = 100;
    Vec2 screen{};

    static PixelView of(const Camera* camera, Vec2 screen);

    Vec2 toPixel(Vec2 w) const {
        return {screen.x / 2 + (w.x - centre.x) * pixelsPerUnit, screen.y / 2 - (w.y - centre.y) * pixelsPerUnit};
    }
};

}  // namespace tint
