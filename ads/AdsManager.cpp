#include "ads/AdsManager.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(AdsManager, LevelAd);
TINT_CLASS_VARIABLE(AdsManager, deathAd);
TINT_CLASS_VARIABLE(AdsManager, ForSkin);
TINT_CLASS_VARIABLE(AdsManager, visible);

TINT_COMPONENT(AdsManager) {}
