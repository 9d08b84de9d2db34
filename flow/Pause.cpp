#include "flow/Pause.h"

#include "platform/core/ComponentRegistry.h"

TINT_COMPONENT(Pause) {}

void Pause::onFirstFrame() {
    if (auto* renderer = getComponent<tint::SpriteRenderer>())
        ChangeAlpha(*renderer, static_cast<float>(alpha));
}

void Pause::ChangeAlpha(tint::SpriteRenderer& mat, float AlphaVal) {
    mat.materialColor.a = AlphaVal;
}
