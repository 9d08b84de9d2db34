#pragma once

#include "platform/core/Component.h"

// Starts the next classic level, or a random classic level once all are won.
class Levels : public tint::Component {
  public:
    static inline int level = 1;
    static inline int gamamode = 0;
    static inline int random = 0;

    static constexpr int kAllWon = 160;
    // The values of `gamamode`.
    static constexpr int kClassic = 0;  // also random play
    static constexpr int kHarder1 = 1;
    static constexpr int kHarder2 = 2;
    static constexpr int kHarder3 = 3;
    static constexpr int kMissions = 999;

    void onCreate() override;
    void GoToLevel();
    // Random play: a classic level drawn at random.
    static void goToRandomLevel(tint::World& world);
    void GoToLevelMenu();
};
