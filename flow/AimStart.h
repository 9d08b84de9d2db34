#pragma once

#include "platform/core/Component.h"

class AimStart : public tint::Component {
  public:
    static inline int firstTime = 0;
};
