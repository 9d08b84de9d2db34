#pragma once

#include "platform/core/Component.h"

class Force : public tint::Component {
  public:
    static inline float color = 0.0f;
    static inline int move = 0;
    static inline int crossing = 0;
    static inline float DoorPosX = 0.0f;
    static inline float DoorPosY = 0.0f;
    static inline float DoorAngle = 0.0f;
};
