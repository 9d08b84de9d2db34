#pragma once

#include <string>
#include <vector>

#include "flow/Typewriter.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The help screen: eight classic pages and two violet ones, each a title and a typed body. The arrows
// page through the set on show, wrapping at both ends; the switch flips sets, and each set keeps its
// own page. A tap on the body shows it whole.
class Info : public tint::Component {
  public:
    static constexpr int kClassicPages = 8;
    static constexpr int kVioletPages = 2;

    int WhatSent = 0;
    int WhatSentFiol = 0;
    tint::Ref<tint::Text> tx;
    tint::Ref<tint::Text> xt;
    tint::Ref<tint::Text> txFiol;
    tint::Ref<tint::Text> xtFiol;
    std::vector<std::string> textEng;
    std::vector<std::string> textRu;
    std::vector<std::string> NameEng;
    std::vector<std::string> NameRu;
    std::vector<std::string> textEngFiol;
    std::vector<std::string> textRuFiol;
    std::vector<std::string> NameEngFiol;
    std::vector<std::string> NameRuFiol;
    tint::Ref<tint::SceneObject> InfoClassic;
    tint::Ref<tint::SceneObject> InfoFiol;
    tint::Ref<tint::SceneObject> FoneClassic;
    tint::Ref<tint::SceneObject> FoneFiol;
    // Translation keys of the bodies and titles of each set: given, they fill the lists above from the
    // table on creation, so the scene carries no words of its own.
    std::vector<float> textKeys;
    std::vector<float> nameKeys;
    std::vector<float> textKeysFiol;
    std::vector<float> nameKeysFiol;

    void onCreate() override;
    void onFirstFrame() override;

    void Plus();
    void Minus();
    void PlusFiol();
    void MinusFiol();
    void ChangeGamemode();
    tint::Routine TextCoroutine();
    tint::Routine TextCoroutineFiol();
    void ShowWhole();

    int gamemode() const { return WhatGamemode; }

  private:
    void showClassic();
    void showViolet();
    void stopTyping();
    static void clear(const tint::Ref<tint::Text>& label);
    static void setActive(const tint::Ref<tint::SceneObject>& object, bool active);
    static int wrap(int page, int count);

    int WhatGamemode = 1;
    Typewriter typer;
};
