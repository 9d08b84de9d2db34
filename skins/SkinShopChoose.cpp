/*
 * Registers every skin flag as a class variable, and the component itself without fields or
 * operations. The flags are static, one set for the whole program, which the quests set and the
 * cards read.
 */
#include "skins/SkinShopChoose.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

// A new flag needs a line here as well as an entry in flags().
TINT_CLASS_VARIABLE(SkinShopChoose, skin0);
TINT_CLASS_VARIABLE(SkinShopChoose, skin1);
TINT_CLASS_VARIABLE(SkinShopChoose, skin2);
TINT_CLASS_VARIABLE(SkinShopChoose, skin3);
TINT_CLASS_VARIABLE(SkinShopChoose, skin4);
TINT_CLASS_VARIABLE(SkinShopChoose, skin5);
TINT_CLASS_VARIABLE(SkinShopChoose, skin6);
TINT_CLASS_VARIABLE(SkinShopChoose, skin7);
TINT_CLASS_VARIABLE(SkinShopChoose, skin100);
TINT_CLASS_VARIABLE(SkinShopChoose, skin101);
TINT_CLASS_VARIABLE(SkinShopChoose, skin102);
TINT_CLASS_VARIABLE(SkinShopChoose, skin103);
TINT_CLASS_VARIABLE(SkinShopChoose, skin200);
TINT_CLASS_VARIABLE(SkinShopChoose, skin201);
TINT_CLASS_VARIABLE(SkinShopChoose, skin300);
TINT_CLASS_VARIABLE(SkinShopChoose, skin301);

TINT_COMPONENT(SkinShopChoose) {}
