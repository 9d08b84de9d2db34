#include "platform/view/Camera.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/ScreenSize.h"

namespace tint {

TINT_COMPONENT(Camera) {
    b.field("halfHeight", &Camera::halfHeight)
        .field("minimumWidth", &Camera::minimumWidth)
        .field("background", &Camera::background);
}

// Asked several times a frame, so it searches in place rather than through a list of tagged objects.
Camera* Camera::main(const World& world) {
    for (auto& o : world.objects())
        if (o->hasTag("MainCamera") && world.isLive(*o) && o->activeInTree())
            if (auto* c = o->find<Camera>(); c && c->enabled()) return c;
    for (auto& o : world.objects())
        if (o->activeInTree())
            if (auto* c = o->find<Camera>(); c && c->enabled()) return c;
    return nullptr;
}

int Camera::pixelWidth() const {
    return ScreenSize::widthOf(world());
}

int Camera::pixelHeight() const {
    return ScreenSize::heightOf(world());
}

float Camera::viewHeight() const {
    float height = halfHeight * 2;
    float aspect = static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
    if (minimumWidth > 0 && height * aspect < minimumWidth) height = minimumWidth / aspect;
    return height;
}

float Camera::viewWidth() const {
    return viewHeight() * static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// The view is centred on the camera and not turned; depth is measured from the camera along z.
Vec3 Camera::screenToWorld(Vec3 pixel) const {
    Vec3 eye = transform().position();
    float u = pixel.x / static_cast<float>(pixelWidth()) - 0.5f;
    float v = pixel.y / static_cast<float>(pixelHeight()) - 0.5f;
    return {eye.x + u * viewWidth(), eye.y + v * viewHeight(), eye.z + pixel.z};
}

Vec2 Camera::worldToScreen(Vec3 point) const {
    Vec3 eye = transform().position();
    float u = (point.x - eye.x) / viewWidth() + 0.5f;
    float v = (point.y - eye.y) / viewHeight() + 0.5f;
    return {u * static_cast<float>(pixelWidth()), v * static_cast<float>(pixelHeight())};
}

}  // namespace tint
