#pragma once

#include <string>
#include <vector>

#include "flow/Typewriter.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// A short dialogue on a panel: the speaker's name and a sentence typed out one character a frame, paged
// on by a button. In classic level 111 it opens by itself on that level's first play ever; elsewhere it
// waits for its button (or for the training run to open it). A tap on the sentence shows it whole.
class Training : public tint::Component {
  public:
    static inline int WhatTime = 0;

    int WhatSent = 0;
    std::vector<std::string> textEng;
    std::vector<std::string> textRu;
    tint::Ref<tint::Text> textDialogue;
    tint::Ref<tint::Text> textName;
    tint::Ref<tint::SceneObject> info;
    std::vector<std::string> NameEng;
    std::vector<std::string> NameRu;
    int finalSent = 0;
    int spec = 0;
    int next = 0;
    tint::Ref<tint::SceneObject> strelka;
    tint::Ref<tint::SceneObject> pause;
    int WhatText = 1;
    int WhatTextFiol = 1;
    tint::Ref<tint::SceneObject> complete;
    tint::Ref<tint::SceneObject> player;
    // Translation keys of the sentences and of their speakers' names: given, they fill the four lists
    // above from the table on creation, so the scene carries no words of its own.
    std::vector<float> textKeys;
    std::vector<float> nameKeys;

    static constexpr int kOpensByItself = 111;  // the classic level whose dialogue opens unasked

    void onCreate() override;
    void onFirstFrame() override;

    void Plus();
    void PlusFiol();
    tint::Routine TextCoroutine();
    // Shows the panel and starts the sentence on show (the training run opens its dialogue so).
    void Open();
    // The tap on the sentence: the rest of it at once.
    void ShowWhole();

  private:
    bool endsHere();
    void turnPage();
    void showName();
    static void setActive(const tint::Ref<tint::SceneObject>& object, bool active);

    Typewriter typer;
};
