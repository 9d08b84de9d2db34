#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// In a missions stage: once the stage is won (the stage number has risen), opens the panel whose
// button moves on to the next stage. After the last stage it says the missions are complete and
// leaves only the way home.
class StageClear : public tint::Component {
  public:
    tint::Ref<tint::SceneObject> panel;
    tint::Ref<tint::SceneObject> next;  // the next-stage button, hidden after the last stage
    tint::Ref<tint::Text> caption;      // empty unless the missions are complete
    float delay = 0.5f;                 // real seconds, so the win sequence is seen first

    void onFirstFrame() override;
    void onFrame() override;

    static std::string completeCaption();

  private:
    tint::Routine open();

    int stageAtStart = 0;
    bool opening = false;
};
