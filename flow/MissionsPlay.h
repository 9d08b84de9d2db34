#pragma once

#include "platform/core/Component.h"

class MissionsPlay : public tint::Component {
  public:
    static inline int lifes = 3;
    static inline int etap = 0;
};
