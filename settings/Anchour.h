#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace tint {
class LoadContext;
}

enum class AnchorType {
    BottomLeft = 0,
    BottomCenter = 1,
    BottomRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    TopLeft = 6,
    TopCenter = 7,
    TopRight = 8,
};

// Scene files write the anchor by name ("TopLeft") or by number (6).
void loadField(AnchorType& out, const nlohmann::json& v, tint::LoadContext& ctx);

// Pins an object once, at the start, to an anchor point of the visible area plus an offset. The
// left and right side walls (wall 1 and 2) are also held to fixed limits in x.
class Anchour : public tint::Component {
  public:
    static constexpr double kLeftWallTest = -9.700909;
    static constexpr double kLeftWallX = -9.520909;
    static constexpr double kRightWallX = 9.33687;

    int wall = 0;
    AnchorType anchorType = AnchorType::MiddleCenter;
    tint::Vec3 anchorOffset{};

    void onFirstFrame() override;

  private:
    tint::Routine updateAnchor();
    void anchor();
    void holdWall();

    bool updateAnchorRoutine = false;
};
