#pragma once

#include "platform/core/Component.h"

// Starts the advertising service once per run and has the "Game Music" advert manager load the
// first rewarded advert.
class MobAdsInitialize : public tint::Component {
  public:
    void onCreate() override;
};
