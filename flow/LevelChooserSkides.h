#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// Flips between the pages of a level menu, wrapping round at both ends.
class LevelChooserSkides : public tint::Component {
  public:
    // The words of the page counter ("page 2/9").
    static constexpr float kPageKey = 1029;

    int WhatSlide = 0;
    std::vector<tint::Ref<tint::SceneObject>> slides;
    int WhatMode = 0;  // 0: the 9-page classic menu, 1: a 3-page harder menu
    // 1: the menu opens on the page that holds the series' frontier, 0: on the first page.
    int openAtFrontier = 0;
    tint::Ref<tint::Text> counter;  // "page 2/9", or none

    void onFirstFrame() override;
    void PlusSlide();
    void MinusSlide();
    void Slide();

    // The page whose buttons hold the frontier level (the last one reached when the frontier is past
    // every button); 0 when no page has a level button.
    int frontierPage() const;

  private:
    void showOnly(int page);
    void writeCounter(int pages);
};
