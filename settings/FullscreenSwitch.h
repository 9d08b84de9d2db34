#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

// The settings' full-screen switch; its picture shows the state (sprite1 full screen, sprite2 a
// window). The window carries the change out and stores it for the next start.
class FullscreenSwitch : public tint::Component {
  public:
    tint::SpriteRef sprite1;
    tint::SpriteRef sprite2;

    void onFirstFrame() override;
    void Toggle();

  private:
    void show(bool fullscreen);
};
