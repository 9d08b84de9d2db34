#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tint {
class PrefStore;
}

// "Reset progress" on the settings screen, behind a confirmation: clears the stored progress
// (levels, skins, counters, the first-run flag) but keeps the settings, and starts the game again
// as on its very first run.
class ResetProgress : public tint::Component {
  public:
    tint::Ref<tint::SceneObject> confirm;

    void onFirstFrame() override;
    void Ask();
    void Cancel();
    void Confirm();

    // Removes the progress keys; settings stay.
};
