#pragma once

#include "platform/core/Component.h"

class LevelChooserHarder3 : public tint::Component {
  public:
    static inline int LevelHarder3 = 1;
};
