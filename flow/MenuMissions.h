#pragma once

#include "platform/core/Component.h"

class MenuMissions : public tint::Component {
  public:
    static inline int MissionLevel1 = 0;
};
