#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasInput.h"

// Ignores touches on the first scene of a run for a moment, so a tap meant for the launcher does
// not press a menu button.
class StartWaiting : public tint::Component {
  public:
    tint::Ref<tint::CanvasInput> graphicRaycaster;

    void onFirstFrame() override;

  private:
    tint::Routine waiting();
};
