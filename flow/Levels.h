#pragma once

#include "platform/core/Component.h"

class Levels : public tint::Component {
  public:
    static inline int level = 1;
    static inline int gamamode = 0;
    static inline int random = 0;
};
