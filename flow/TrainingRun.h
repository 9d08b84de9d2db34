#pragma once

#include "flow/Training.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The training scene's run. It sits below the level scenes, where the panel controller opens no
// panels, so it keeps its own: the pause panel (button and Escape), the panel shown once the
// character has won and the one shown when it has lost. Winning it moves no frontier: the run counts
// as a replay. While the store holds no language (a new installation) it offers the choice first;
// then it opens the dialogue, unless that was ended before (a restart after a loss goes straight to play).
class TrainingRun : public tint::Component {
  public:
    tint::Ref<tint::SceneObject> pause;
    tint::Ref<tint::SceneObject> win;
    tint::Ref<tint::SceneObject> lose;
    tint::Ref<tint::SceneObject> language;
    tint::Ref<Training> dialogue;
    float delay = 0.5f;  // real seconds after the win or loss, as for the level panels

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void PauseOn();
    void PauseOf();
    // The first-run language buttons: set the language, store it and start the training again in it.
    void English();
    void Russian();

  private:
    tint::Routine openPanel(tint::Ref<tint::SceneObject> panel);
    void chooseLanguage(int chosen);
    void openDialogue();
    void pauseKey();
    bool choosing() const;

    int winsAtStart = 0;
    int deathsAtStart = 0;
    bool over = false;
    bool dialogueOpened = false;
};
