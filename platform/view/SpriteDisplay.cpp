/*
 * Binds the sprite display's fields to names and writes a snapshot of its look to JSON.
 */
#include "platform/view/SpriteDisplay.h"

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"

namespace tint {

TINT_COMPONENT(SpriteDisplay) {
    b.field("sprite", &SpriteDisplay::sprite)
        .field("color", &SpriteDisplay::color)
        .field("materialColor", &SpriteDisplay::materialColor)
        .field("order", &SpriteDisplay::order)
        .field("flipX", &SpriteDisplay::flipX)
        .field("flipY", &SpriteDisplay::flipY)
        .field("size", &SpriteDisplay::size)
        .field("tiled", &SpriteDisplay::tiled);
}

void SpriteDisplay::dumpState(nlohmann::json& into) const {
    // Each inner pair starts with a string, so the braces build a JSON object, while the four bare
    // colour numbers become an array.
    into["renderer"] = {
        {"sprite", sprite.name},
        {"color", {color.r, color.g, color.b, color.a}},
        {"materialColor", {materialColor.r, materialColor.g, materialColor.b, materialColor.a}},
        {"enabled", enabled()}};
}

}  // namespace tint
