#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// Writes one entry of the translation table into a label, with the font size the entry gives.
class Translater : public tint::Component {
  public:
    tint::Ref<tint::Text> tx;
    float Whatkey = 0;

    void onBuilt() override;
    void onFirstFrame() override;
    void Change();
};
