#pragma once

#include "platform/core/Component.h"

class Exit : public tint::Component {
  public:
    static inline int keycount = 0;
};
