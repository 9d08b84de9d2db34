#pragma once

#include "platform/core/Component.h"

class LevelChooserHarder1 : public tint::Component {
  public:
    static inline int LevelHarder1 = 1;
};
