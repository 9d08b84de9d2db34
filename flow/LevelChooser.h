#pragma once

#include "platform/core/Component.h"

class LevelChooser : public tint::Component {
  public:
    static inline int mode = 0;
};
