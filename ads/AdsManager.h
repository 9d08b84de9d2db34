#pragma once

#include "platform/core/Component.h"

class AdsManager : public tint::Component {
  public:
    static inline int LevelAd = -7;
    static inline int deathAd = 0;
    static inline int ForSkin = 0;
    static inline int visible = 0;
};
