#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"

namespace tint {

// A picture that looks can change but that is not a sprite display of the world: a UI image. The
// UI implements it, so the looks need not know the UI.
class Picture {
  public:
    virtual ~Picture() = default;
    virtual SpriteRef& pictureSprite() = 0;
    virtual Color& pictureColor() = 0;
    virtual void showPicture(bool on) = 0;
};

}  // namespace tint
