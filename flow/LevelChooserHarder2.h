#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

// One button of the harder series 2 level menu.
class LevelChooserHarder2 : public tint::Component {
  public:
    static inline int LevelHarder2 = 1;

    tint::SpriteRef classic;
    tint::SpriteRef comleted;
    tint::SpriteRef current;
    int WhatLevel = 0;

    void onFirstFrame() override;
    void GoLevel();
};
