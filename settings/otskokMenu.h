#pragma once

#include "platform/core/Component.h"

// A menu decoration that starts drifting sideways at a random whole speed from -5 to 4.
class otskokMenu : public tint::Component {
  public:
    void onFirstFrame() override;
};
