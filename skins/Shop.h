#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class SkinShop;
class TextShop;

// Tells on the shop's state label whether the picked skin is worn, may be chosen, or is locked.
class Shop : public tint::Component {
  public:
    static inline int skinPicked = 0;

    std::vector<tint::ObjRef> skins;
    std::vector<bool> skinsBuy;  // by skin number: true when the skin may be chosen
    tint::Ref<SkinShop> skinShop;
    tint::Ref<TextShop> textShop;

    // The label follows the worn skin while the shop is open, not only when pressed.
    void onFrame() override;
    void TextChange();
};
