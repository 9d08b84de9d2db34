/*
 * Finds the active anchor provider of a world and works out a three by three grid of points over
 * the visible area, from the camera on its own object or else the main one.
 */
#include "platform/view/ScreenAnchors.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/Camera.h"
#include "platform/view/ScreenSize.h"

namespace tint {

TINT_COMPONENT(ScreenAnchors) {}

ScreenAnchors* ScreenAnchors::instance(const World& world) {
    for (auto& o : world.objects())
        if (o->activeInTree())
            if (auto* a = o->find<ScreenAnchors>(); a && a->enabled()) return a;
    return nullptr;
}

// Corners, edge midpoints and centre of the visible rectangle, on the game's plane (z = 0).
std::array<Vec3, 9> ScreenAnchors::points() const {
    const Camera* camera = find<Camera>();
    if (!camera) camera = Camera::main(world());
    Vec2 centre{};
    // Without a camera the view counts as 10.8 units high around the origin.
    float halfHeight = 5.4f;
    float aspect = static_cast<float>(ScreenSize::widthOf(world())) / ScreenSize::heightOf(world());
    if (camera) {
        centre = camera->transform().position().xy();
        halfHeight = camera->viewHeight() / 2;
    }
    float halfWidth = halfHeight * aspect;
    std::array<Vec3, 9> out{};
    // Rows run from the bottom and columns from the left: index 5 is row 1, column 2, the
    // middle-right point.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out[row * 3 + col] = {centre.x + (col - 1) * halfWidth, centre.y + (row - 1) * halfHeight, 0};
    return out;
}

}  // namespace tint
