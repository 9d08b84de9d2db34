#pragma once

#include "platform/core/Component.h"

// The level's goal: its kind and how many goal items it needs.
class Aim : public tint::Component {
  public:
    static inline int WhatMode = 0;
    static inline int collect = 0;

    int WhatModeStart = 0;  // 0 exit, 1 sweets, 2 doors, 3 minions, 4 walls
    int CollectStart = 0;

    void onCreate() override;
};
