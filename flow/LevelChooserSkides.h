#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Flips between the pages of a level menu, wrapping round at both ends.
class LevelChooserSkides : public tint::Component {
  public:
    int WhatSlide = 0;
    std::vector<tint::Ref<tint::SceneObject>> slides;
    int WhatMode = 0;  // 0: the 9-page classic menu, 1: a 3-page harder menu

    void onFirstFrame() override;
    void PlusSlide();
    void MinusSlide();
    void Slide();

  private:
    void showOnly(int page);
};
