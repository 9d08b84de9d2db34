#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/view/Picture.h"

namespace tint {

// A sprite in a UiRect; `filled` (0..1) shows only part of it, filled from the left
// (horizontal) or from the bottom (vertical).
class Image : public Component, public Picture {
  public:
    enum class Fill { None, Horizontal, Vertical };

    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    float filled = 1;
    Fill fill = Fill::None;
    // Takes touches, so a panel hides the buttons of the layers under it.
    bool takesTouches = true;

    // The part of the sprite shown, 0..1 (1 without a fill).
    float shownFraction() const;
    // Icons change in play (the goal display, a locked button): room for a long name.
    void onBuilt() override { sprite.name.reserve(kNameRoom); }

    SpriteRef& pictureSprite() override { return sprite; }
    Color& pictureColor() override { return color; }
    void showPicture(bool on) override { setEnabled(on); }

    static constexpr std::size_t kNameRoom = 40;
};

}  // namespace tint
