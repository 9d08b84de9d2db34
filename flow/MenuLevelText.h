#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The classic progress caption of the menu: "37/160", or "random" once every level is won.
class MenuLevelText : public tint::Component {
  public:
    tint::Ref<tint::Text> text;

    void onFirstFrame() override;
};
