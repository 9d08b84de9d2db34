#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// In a missions stage: once the stage is won (the stage number has risen), opens the panel whose
// button moves on to the next stage.
class StageClear : public tint::Component {
  public:
    tint::Ref<tint::SceneObject> panel;
    float delay = 0.5f;  // real seconds, so the win sequence is seen first

    void onFirstFrame() override;
    void onFrame() override;

  private:
    tint::Routine open();

    int stageAtStart = 0;
    bool opening = false;
};
