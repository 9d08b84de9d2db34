#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// Writes a shop text (skin names, quest lines, the choose label) into a label before its first frame,
// in the current language. The keys are those of the game's translation table, so a label can move
// to the table's own component unchanged.
class ShopLabel : public tint::Component {
  public:
    tint::Ref<tint::Text> tx;
    float Whatkey = 0;

    void onFirstFrame() override;

    // The text of a key in a language (1 English, 2 Russian); empty for an unknown key or language.
    static std::string textFor(float key, int language);
};
