/*
 * Sets the alpha to 1 once, on the first frame. A SpriteDisplay is preferred, and the Image is
 * changed only when the object has none.
 */
#include "flow/Pause.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/view/SpriteDisplay.h"

TINT_COMPONENT(Pause) {}

void Pause::onFirstFrame() {
    if (auto* renderer = find<tint::SpriteDisplay>())
        ChangeAlpha(renderer->materialColor, static_cast<float>(alpha));
    else if (auto* image = find<tint::Image>())
        ChangeAlpha(image->color, static_cast<float>(alpha));
}

void Pause::ChangeAlpha(tint::Color& mat, float AlphaVal) {
    mat.a = AlphaVal;
}
