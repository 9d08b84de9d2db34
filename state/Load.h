#pragma once

#include "platform/core/Component.h"

class Load : public tint::Component {
  public:
    static inline int firstTime = 0;
    static inline int reset = 0;
};
