#pragma once

#include "platform/core/Component.h"

class Aim : public tint::Component {
  public:
    static inline int WhatMode = 0;
    static inline int collect = 0;
};
