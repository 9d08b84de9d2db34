#include "flow/Pause.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

TINT_COMPONENT(Pause) {}

void Pause::onFirstFrame() {
    if (auto* renderer = getComponent<tint::SpriteRenderer>())
        ChangeAlpha(renderer->materialColor, static_cast<float>(alpha));
    else if (auto* image = getComponent<tint::Image>())
        ChangeAlpha(image->color, static_cast<float>(alpha));
}

void Pause::ChangeAlpha(tint::Color& mat, float AlphaVal) {
    mat.a = AlphaVal;
}
