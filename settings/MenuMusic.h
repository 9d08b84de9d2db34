#pragma once

#include "platform/core/Component.h"

class MenuMusic : public tint::Component {
  public:
    static inline int play = 0;
};
