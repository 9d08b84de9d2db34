#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

// The sound button's picture: sprite1 while sound is on, sprite2 while it is off.
class SoundMode : public tint::Component {
  public:
    tint::SpriteRef sprite1;
    tint::SpriteRef sprite2;

    void onFirstFrame() override;
    void Change();
};
