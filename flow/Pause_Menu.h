#pragma once

#include "platform/core/Component.h"

class Pause_Menu : public tint::Component {
  public:
    static inline int indicator = 0;
};
