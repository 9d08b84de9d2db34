#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

// The settings' colour-symbols switch; its picture shows the state (sprite1 on, sprite2 off).
class SymbolsSwitch : public tint::Component {
  public:
    tint::SpriteRef sprite1;
    tint::SpriteRef sprite2;

    void onFirstFrame() override;
    void Toggle();

  private:
    void show();
};
