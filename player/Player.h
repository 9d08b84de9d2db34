#pragma once

#include "platform/core/Component.h"

class Player : public tint::Component {
  public:
    static inline int PlusLevel = 8;
    static inline int Harders = 27;
    static inline int levelCount = 160;
    static inline int DoorColor = 0;
    static inline int hasClone = 0;
    static inline int currentSkin = 0;
};
