#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

// The orthographic camera: halfHeight is half the view's height in world units (5.4 makes
// the 10.8-unit-high view); the width follows the window's aspect. A window narrower than the
// levels' 16:9 (4:3, 16:10, portrait) shows at least `minimumWidth` units across and gains height
// instead, so no level is cut at the sides. The object tagged "MainCamera" (or the first camera)
// is the main one.
class Camera : public Component {
  public:
    float halfHeight = 5.4f;
    float minimumWidth = 19.2f;  // 0: the height alone decides
    Color background{0.93f, 0.95f, 0.98f, 1};

    static Camera* main(const World& world);

    int pixelWidth() const;
    int pixelHeight() const;
    // Pixel (x right, y up from the bottom-left corner, as engines count screen points) to world.
    Vec3 screenToWorld(Vec3 pixel) const;
    Vec2 worldToScreen(Vec3 world) const;
    float viewHeight() const;
    float viewWidth() const;
};

}  // namespace tint
