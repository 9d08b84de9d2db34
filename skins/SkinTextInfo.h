#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class Shop;
class SkinShop;

// A line about the picked skin; pressed while the plain skin is picked, it clears itself.
class SkinTextInfo : public tint::Component {
  public:
    tint::Ref<SkinShop> skinshop;
    tint::Ref<Shop> shop;

    void onFirstFrame() override;
    void Changetext();

  private:
    tint::Ref<tint::Text> text;
};
