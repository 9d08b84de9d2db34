#pragma once

#include "platform/core/Component.h"

class Music : public tint::Component {
  public:
    static inline int play = 0;
    static inline int firster = 0;
};
