#pragma once

#include "platform/core/Component.h"

// On a guide advert button: a level without a guide has no way to show, so the button hides.
class AdvertGuideButton : public tint::Component {
  public:
    void onSwitchOn() override;
};
