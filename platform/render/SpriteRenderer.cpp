/*
 * Registers the sprite renderer's fields by name with the component registry and writes its
 * current look into a JSON state dump.
 */
#include "platform/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"

namespace tint {

TINT_COMPONENT(SpriteRenderer) {
    b.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("materialColor", &SpriteRenderer::materialColor)
        .field("order", &SpriteRenderer::order)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("size", &SpriteRenderer::size);
}

// Assigning replaces any earlier "renderer" entry in the dump. The colours become arrays in the
// order r, g, b, a.
void SpriteRenderer::dumpState(nlohmann::json& into) const {
    into["renderer"] = {
        {"sprite", sprite.name},
        {"color", {color.r, color.g, color.b, color.a}},
        {"materialColor", {materialColor.r, materialColor.g, materialColor.b, materialColor.a}},
        {"enabled", enabled()}};
}

}  // namespace tint
