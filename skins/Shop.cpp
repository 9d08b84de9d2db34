/*
 * Compares the picked skin with the worn one each frame and passes the result to the shop's label
 * as a state number: 0 worn, 1 may be chosen, 2 locked. WhatText is set before Changetext, which
 * reads it.
 */
#include "skins/Shop.h"

#include "levels/Character.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "skins/SkinShop.h"
#include "skins/TextShop.h"

TINT_CLASS_VARIABLE(Shop, skinPicked);

TINT_COMPONENT(Shop) {
    b.field("skins", &Shop::skins)
        .field("skinsBuy", &Shop::skinsBuy)
        .field("skinShop", &Shop::skinShop)
        .field("textShop", &Shop::textShop)
        .op("TextChange", &Shop::TextChange);
}

void Shop::onFrame() {
    TextChange();
}

// A picked skin without an entry in skinsBuy changes nothing.
void Shop::TextChange() {
    const int picked = skinPicked;
    const int current = Character::currentSkin();
    if (picked != current && picked >= 0 && picked < static_cast<int>(skinsBuy.size())) {
        TextShop::WhatText = skinsBuy[static_cast<std::size_t>(picked)] ? 1 : 2;
        if (textShop) textShop->Changetext();
    }
    // Needs no range test: the worn skin is never looked up in skinsBuy.
    if (picked == current) {
        TextShop::WhatText = 0;
        if (textShop) textShop->Changetext();
    }
}
