#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// Shows the short name of the language in force ("EN", "RU") on a language button.
class LangSettings : public tint::Component {
  public:
    tint::Ref<tint::Text> lang;

    void onFirstFrame() override;
};
