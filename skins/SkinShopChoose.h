#pragma once

#include "platform/core/Component.h"

class SkinShopChoose : public tint::Component {
  public:
    static inline int skin0 = 1;
    static inline int skin1 = 0;
    static inline int skin2 = 0;
    static inline int skin3 = 0;
    static inline int skin4 = 0;
    static inline int skin5 = 0;
    static inline int skin6 = 0;
    static inline int skin7 = 0;
    static inline int skin100 = 0;
    static inline int skin101 = 0;
    static inline int skin102 = 0;
    static inline int skin103 = 0;
    static inline int skin200 = 0;
    static inline int skin201 = 0;
    static inline int skin300 = 0;
    static inline int skin301 = 0;
};
