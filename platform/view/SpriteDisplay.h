#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

// Draws a sprite filling the object's 1x1 unit square (scaled by the transform), tinted by
// `color` times the material colour. Higher `order` draws on top.
class SpriteDisplay : public Component {
  public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    // The material's colour property; each renderer has its own copy.
    Color materialColor{1, 1, 1, 1};
    int order = 0;
    bool flipX = false;
    bool flipY = false;
    Vec2 size{1, 1};  // world units before the object's scale
    // Stretched along x by the object's scale (a merged run of walls), the picture repeats once per
    // square instead of widening, so the run looks like single blocks side by side.
    bool tiled = false;

    // Pictures change in play (a door's colour, a look's frame): room for a long name.
    void onBuilt() override { sprite.name.reserve(kNameRoom); }
    void dumpState(nlohmann::json& into) const override;

    static constexpr std::size_t kNameRoom = 40;
};

}  // namespace tint
