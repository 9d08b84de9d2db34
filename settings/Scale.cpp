/*
 * Measures the camera's view in world units by projecting the screen corners, then scales its own
 * object to cover it. It can be run again after the camera or the window changes, as the scale is
 * worked out afresh and not built on the last one.
 */
#include "settings/Scale.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/view/ScreenSize.h"

TINT_COMPONENT(Scale) {
    b.field("ScreenSizeX", &Scale::ScreenSizeX)
        .field("ScreenSizeY", &Scale::ScreenSizeY)
        .field("MainCamera", &Scale::MainCamera)
        .op("Cover", &Scale::Cover);
}

void Scale::onFirstFrame() {
    Cover();
}

void Scale::Cover() {
    ScreenSizeX = static_cast<float>(tint::ScreenSize::widthOf(world()));
    ScreenSizeY = static_cast<float>(tint::ScreenSize::heightOf(world()));
    const tint::Camera* camera = MainCamera.get();
    // Without a camera the screen size is still updated, but the object keeps its scale.
    if (!camera) return;
    const float w = static_cast<float>(camera->pixelWidth());
    const float h = static_cast<float>(camera->pixelHeight());
    bottomLeft = camera->screenToWorld({0, 0, 0}).xy();
    bottomRight = camera->screenToWorld({w, 0, 0}).xy();
    topLeft = camera->screenToWorld({0, h, 0}).xy();
    topRight = camera->screenToWorld({w, h, 0}).xy();
    Visota = {topLeft.x - bottomLeft.x, topLeft.y - bottomLeft.y};
    Shirina = {bottomRight.x - bottomLeft.x, bottomRight.y - bottomLeft.y};
    ScaleY = std::hypot(Visota.x, Visota.y);
    ScaleX = ScaleY * ScreenSizeX / ScreenSizeY;
    // For a view 13.84 units high on a 1920 x 1080 screen, ScaleY / 6.92 is 2, and ScaleX is about
    // 24.6, which gives about 1.93 across.
    transform().setOwnScale({ScaleX / 12.74f, ScaleY / 6.92f, 1});
}
