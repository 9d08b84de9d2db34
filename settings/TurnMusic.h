#pragma once

#include "platform/core/Component.h"

class TurnMusic : public tint::Component {
  public:
    static inline int musicOn = 1;
    static inline int soundOn = 1;
};
