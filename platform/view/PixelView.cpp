/*
 * Derives the scale from screen height over view height: without a camera, 1080 pixels over 10.8
 * units give 100 per unit.
 */
#include "platform/view/PixelView.h"

#include "platform/core/Transform.h"
#include "platform/view/Camera.h"

namespace tint {

PixelView PixelView::of(const Camera* camera, Vec2 screen) {
    PixelView v;
    v.screen = screen;
    float height = camera ? camera->viewHeight() : 10.8f;
    v.pixelsPerUnit = height > 0 ? screen.y / height : 0;
    if (camera) v.centre = camera->transform().position().xy();
    return v;
}

}  // namespace tint
