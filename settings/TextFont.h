#pragma once

#include "platform/core/Component.h"

class TextFont : public tint::Component {
  public:
    static inline int language = 2;
};
