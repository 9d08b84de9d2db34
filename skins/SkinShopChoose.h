/*
 * Holds one static unlock number per skin and a list pairing each with its store key. Quest rows
 * point straight at these numbers and set them to 1, and the skin cards walk the list to store
 * them all. The cards test for exactly 0 and exactly 1, so another value shows as neither locked
 * nor available.
 */
#pragma once

#include <array>
#include <utility>

#include "platform/core/Component.h"

class SkinShopChoose : public tint::Component {
  public:
    // Starts at 1 because skin 0 has no quest row that could unlock it.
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

    // Every unlock flag with its store key, in the order the store lists them.
    static std::array<std::pair<const char*, int*>, 16> flags() {
        // The pointers lead to the live statics, so a caller sees current values and can write
        // through them.
        return {{{"skin0", &skin0},
                 {"skin1", &skin1},
                 {"skin2", &skin2},
                 {"skin3", &skin3},
                 {"skin4", &skin4},
                 {"skin5", &skin5},
                 {"skin6", &skin6},
                 {"skin7", &skin7},
                 {"skin100", &skin100},
                 {"skin101", &skin101},
                 {"skin102", &skin102},
                 {"skin103", &skin103},
                 {"skin200", &skin200},
                 {"skin201", &skin201},
                 {"skin300", &skin300},
                 {"skin301", &skin301}}};
    }
};
