#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The classic progress caption of the menu: "levels 37/160", or "random" once every level is won.
class MenuLevelText : public tint::Component {
  public:
    static constexpr float kCountedKey = 1014;  // "levels" in the translation table

    tint::Ref<tint::Text> text;

    void onFirstFrame() override;
};
