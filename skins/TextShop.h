#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The shop's state label: chosen, available or locked, in the current language.
class TextShop : public tint::Component {
  public:
    // The card's state words: chosen, choose, closed.
    static constexpr float kChosenKey = 1042, kChooseKey = 23, kClosedKey = 1043;
    static inline int WhatText = 0;
    static inline tint::Ref<tint::Text> text;

    void onFirstFrame() override;
    void Changetext();

    // The label for a state (0 chosen, 1 available, 2 locked) in a language (1 English, 2 Russian);
    // empty for anything else.
    static std::string stateText(int whatText, int language);
};
