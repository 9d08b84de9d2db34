#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

// One button of the harder series 1 level menu.
class LevelChooserHarder1 : public tint::Component {
  public:
    static inline int LevelHarder1 = 1;

    tint::SpriteRef classic;
    tint::SpriteRef comleted;
    tint::SpriteRef current;
    int WhatLevel = 0;

    void onFirstFrame() override;
    void GoLevel();
};
