#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

// The screen anchor provider: one per scene, usually on the camera. It gives the world positions
// of the nine anchor points of the visible area: bottom-left, bottom-centre, bottom-right,
// middle-left, centre, middle-right, top-left, top-centre, top-right.
class ScreenAnchors : public Component {
  public:
    static ScreenAnchors* instance(const World& world);
    std::array<Vec3, 9> points() const;
};

}  // namespace tint
