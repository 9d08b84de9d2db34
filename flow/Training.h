#pragma once

#include "platform/core/Component.h"

class Training : public tint::Component {
  public:
    static inline int WhatTime = 0;
};
