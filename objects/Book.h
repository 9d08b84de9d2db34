#pragma once

#include "platform/core/Component.h"

class Book : public tint::Component {
  public:
    static inline int color = 0;
};
