#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

// Turns the pages of skin cards, wrapping round at both ends. Pages not shown are moved out of view
// instead of being deactivated: the choose buttons find every card by its tag, and every quest runs
// its checks the moment the shop opens.
class ShopPages : public tint::Component {
  public:
    std::vector<tint::ObjRef> pages;
    tint::Ref<tint::Text> counter;  // "1/2"
    int page = 0;

    void onFirstFrame() override;
    void Next();
    void Previous();

    static constexpr float kAway = 100000;

  private:
    void show();
    std::vector<tint::Vec2> home_;
};
