/*
 * Places an object at one of nine screen anchor points plus an offset, once, after its first frame
 * begins. The routine waits until the scene's ScreenAnchors exists, then anchor() moves the object
 * and holdWall() corrects side walls that ended up too far in.
 */
#include "settings/Anchour.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/EnumField.h"
#include "platform/view/ScreenAnchors.h"

// Accepts either a number from 0 to 8 or one of the nine names. The value later indexes the anchor
// points directly, so the enum's order must match theirs.
void loadField(AnchorType& out, const nlohmann::json& v, tint::LoadContext& ctx) {
    if (v.is_number_integer()) {
        const int n = v.get<int>();
        if (n < 0 || n > 8) ctx.fail("anchor number " + std::to_string(n) + " is outside 0..8");
        out = static_cast<AnchorType>(n);
        return;
    }
    static const std::pair<const char*, AnchorType> names[] = {
        {"BottomLeft", AnchorType::BottomLeft},     {"BottomCenter", AnchorType::BottomCenter},
        {"BottomRight", AnchorType::BottomRight},   {"MiddleLeft", AnchorType::MiddleLeft},
        {"MiddleCenter", AnchorType::MiddleCenter}, {"MiddleRight", AnchorType::MiddleRight},
        {"TopLeft", AnchorType::TopLeft},           {"TopCenter", AnchorType::TopCenter},
        {"TopRight", AnchorType::TopRight}};
    tint::loadEnumField(out, v, ctx, names);
}

TINT_COMPONENT(Anchour) {
    b.field("wall", &Anchour::wall)
        .field("anchorType", &Anchour::anchorType)
        .field("anchorOffset", &Anchour::anchorOffset);
}

void Anchour::onFirstFrame() {
    startRoutine(updateAnchor());
}

tint::Routine Anchour::updateAnchor() {
    updateAnchorRoutine = true;
    int framesWaited = 0;
    while (!tint::ScreenAnchors::instance(world())) {
        ++framesWaited;
        // Gives up control until the frame ends; without it the loop would spin and the anchors
        // could never appear.
        co_await tint::endOfFrame();
    }
    if (framesWaited > 0)
        tint::Log::info("Anchour on '" + object().name() + "' waited " + std::to_string(framesWaited) +
                        " frames for the screen anchors; let the ScreenAnchors component start earlier");
    anchor();
    updateAnchorRoutine = false;
}

void Anchour::anchor() {
    const tint::ScreenAnchors* anchors = tint::ScreenAnchors::instance(world());
    // There is no null test because updateAnchor calls this only once the instance exists.
    const tint::Vec3 point = anchors->points()[static_cast<int>(anchorType)];
    // A point at x 3 with an offset of -0.5 puts the object at x 2.5.
    const tint::Vec3 target{point.x + anchorOffset.x, point.y + anchorOffset.y, point.z + anchorOffset.z};
    const tint::Vec3 now = transform().position();
    if (now.x != target.x || now.y != target.y || now.z != target.z) transform().setPosition(target);
    holdWall();
}

// The side walls must not come inside the level's outer cells, whatever the screen's shape.
void Anchour::holdWall() {
    const tint::Vec3 p = transform().position();
    // The left wall is tested against one limit and moved to another, while the right wall uses
    // kRightWallX for both. A corrected wall keeps its y and gets z 0; wall values other than 1
    // and 2 are left alone.
    if (wall == 1 && static_cast<double>(p.x) > kLeftWallTest)
        transform().setPosition({static_cast<float>(kLeftWallX), p.y, 0});
    if (wall == 2 && static_cast<double>(p.x) < kRightWallX)
        transform().setPosition({static_cast<float>(kRightWallX), p.y, 0});
}
