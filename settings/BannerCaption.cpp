/*
 * Projects a world object's position to the screen each frame and hangs a label there, after first
 * matching the label's visibility to the object's. While the object is missing or hidden, the
 * label is switched off and the placing is skipped.
 */
#include "settings/BannerCaption.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"

TINT_COMPONENT(BannerCaption) {
    b.field("target", &BannerCaption::target).field("offset", &BannerCaption::offset);
}

void BannerCaption::onFirstFrame() {
    onFrame();
}

void BannerCaption::onFrame() {
    auto* label = label_.in(object());
    const tint::SceneObject* picture = target.get();
    const bool shown = picture && picture->activeInTree();
    // Written on a change alone, so setEnabled is not called again in frames where nothing
    // changed.
    if (label && label->enabled() != shown) label->setEnabled(shown);
    if (!shown) return;  // most of a level: nothing to place, so nothing looked up
    const tint::Camera* camera = tint::Camera::main(world());
    auto* rect = rect_.in(object());
    const tint::Canvas* canvas = tint::UiLayout::canvasOf(object());
    if (!camera || !rect || !canvas) return;
    // The rect hangs from the canvas's bottom-left corner, in reference pixels.
    const float scale = tint::UiLayout::canvasScale(*canvas, tint::UiLayout::screenOf(world()));
    const tint::Vec2 at = camera->worldToScreen(picture->transform().position());
    rect->anchor = {0, 0};
    // Screen pixels divided by the canvas scale give reference pixels: x 960 at scale 0.5 with
    // offset.x 10 gives 1930.
    rect->position = {at.x / scale + offset.x, at.y / scale + offset.y};
}
