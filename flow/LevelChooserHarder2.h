#pragma once

#include "platform/core/Component.h"

class LevelChooserHarder2 : public tint::Component {
  public:
    static inline int LevelHarder2 = 1;
};
