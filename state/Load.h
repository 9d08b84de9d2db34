#pragma once

#include "platform/core/Component.h"

namespace tint {
class PrefStore;
}

// The start scene's loader: ends any mode, loads the stored game state, sends a first run to training
// and rebuilds the skin unlocks once per installation.
class Load : public tint::Component {
  public:
    static inline int firstTime = 0;
    static inline int reset = 0;

    static constexpr int kTrainingScene = 3;

    void onCreate() override;

    static void loadStored(const tint::PrefStore& prefs);
    static void rebuildSkins(tint::PrefStore& prefs);
};
