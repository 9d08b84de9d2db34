#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

// One button of the harder series 3 level menu.
class LevelChooserHarder3 : public tint::Component {
  public:
    static inline int LevelHarder3 = 1;

    tint::SpriteRef classic;
    tint::SpriteRef comleted;
    tint::SpriteRef current;
    int WhatLevel = 0;

    void onFirstFrame() override;
    void GoLevel();
};
