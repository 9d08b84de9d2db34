/*
 * Measures the edges of the camera's view in world units once at creation, then compares the
 * object's position with them each frame and jumps it to the opposite side when it has passed one.
 */
#include "settings/wrap.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/view/Camera.h"
#include "platform/view/ScreenSize.h"

TINT_COMPONENT(wrap) {
    b.field("buffer", &wrap::buffer)
        .field("distanceZ", &wrap::distanceZ)
        .field("followPath", &wrap::followPath)
        .field("t", &wrap::t);
}

void wrap::onCreate() {
    const tint::Camera* camera = tint::Camera::main(world());
    // Without a main camera the four edges keep their default of 0.
    if (!camera) return;
    const float w = static_cast<float>(tint::ScreenSize::widthOf(world()));
    const float h = static_cast<float>(tint::ScreenSize::heightOf(world()));
    const tint::Vec3 bottomLeft = camera->screenToWorld({0, 0, distanceZ});
    leftConstraint = bottomLeft.x;
    rightConstraint = camera->screenToWorld({w, 0, distanceZ}).x;
    bottomConstraint = bottomLeft.y;
    topConstraint = camera->screenToWorld({0, h, distanceZ}).y;
}

void wrap::onFrame() {
    // A negative buffer pulls the limits inward: with a right edge of 5 and -0.2, the jump comes
    // past 4.8 and lands 0.2 inside the left edge. The comparisons are strict, so landing exactly
    // on a limit does not send the object back.
    if (transform().position().x < leftConstraint - buffer)
        moveTo(rightConstraint + buffer, transform().position().y);
    if (transform().position().x > rightConstraint + buffer)
        moveTo(leftConstraint - buffer, transform().position().y);
    if (transform().position().y < bottomConstraint - buffer)
        moveTo(transform().position().x, topConstraint + buffer);
    if (transform().position().y > topConstraint + buffer)
        moveTo(transform().position().x, bottomConstraint - buffer);
}

void wrap::moveTo(float x, float y) {
    // Each jump also puts the object at z 0.
    transform().setPosition({x, y, 0});
    if (t == 1 && followPath) followPath->next();
}
