#pragma once

#include "platform/core/Component.h"

class Shop : public tint::Component {
  public:
    static inline int skinPicked = 0;
};
