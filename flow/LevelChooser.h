#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

// One button of the classic level menu: drawn won, current or locked; a press starts its level.
class LevelChooser : public tint::Component {
  public:
    static inline int mode = 0;

    tint::SpriteRef classic;
    tint::SpriteRef completed;
    tint::SpriteRef current;
    int WhatLevel = 0;

    void onFirstFrame() override;
    void GoLevel();
};
