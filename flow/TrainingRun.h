#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The training scene's run. It sits below the level scenes, where the panel controller opens no
// panels, so it keeps its own: the pause panel (button and Escape) and the panel shown once the
// character has won. Winning it moves no frontier: the run counts as a replay.
class TrainingRun : public tint::Component {
  public:
    tint::Ref<tint::SceneObject> pause;
    tint::Ref<tint::SceneObject> win;
    float delay = 0.5f;  // real seconds after the win, as for the level panels

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void PauseOn();
    void PauseOf();

  private:
    tint::Routine openWin();

    int winsAtStart = 0;
    bool won = false;
};
