#include "skins/ShopQuest.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(ShopQuest, Time);
TINT_CLASS_VARIABLE(ShopQuest, mins);
TINT_CLASS_VARIABLE(ShopQuest, GreenCollision);
TINT_CLASS_VARIABLE(ShopQuest, RedCollision);
TINT_CLASS_VARIABLE(ShopQuest, AdsWatched);
TINT_CLASS_VARIABLE(ShopQuest, AdsWatched1);
TINT_CLASS_VARIABLE(ShopQuest, WhatAd);

TINT_COMPONENT(ShopQuest) {}
