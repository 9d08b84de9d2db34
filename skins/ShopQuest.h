#pragma once

#include "platform/core/Component.h"

class ShopQuest : public tint::Component {
  public:
    static inline float Time = 0.0f;
    static inline float mins = 0.0f;
    static inline int GreenCollision = 0;
    static inline int RedCollision = 0;
    static inline int AdsWatched = 0;
    static inline int AdsWatched1 = 0;
    static inline int WhatAd = 0;
};
