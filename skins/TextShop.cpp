/*
 * Writes the worn, choose or closed text into the shop's state label. Shop sets WhatText and then
 * calls Changetext, which looks the text up in the translation table for the current language. The
 * label reference is class-level, found on the first frame and also registered as a class
 * variable.
 */
#include "skins/TextShop.h"

#include <nlohmann/json.hpp>

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "settings/TextFont.h"
#include "settings/TranslationTable.h"

TINT_CLASS_VARIABLE(TextShop, WhatText);

// A label reference: the dump shows the name of the object that carries it.
[[maybe_unused]] static const bool textShopTextRegistered = tint::ClassVariables::instance().add({
    "TextShop.text",
    [] {
        tint::Text* label = TextShop::text.get();
        return label ? nlohmann::json(label->object().name()) : nlohmann::json(nullptr);
    },
    [] { TextShop::text = nullptr; },
});

TINT_COMPONENT(TextShop) {
    b.op("Changetext", &TextShop::Changetext);
}

std::string TextShop::stateText(int whatText, int language) {
    static constexpr float kKeys[] = {kChosenKey, kChooseKey, kClosedKey};
    // Keeps the index within the three keys; a state such as 3 gives an empty text.
    if (whatText < 0 || whatText > 2) return {};
    const Translation* entry = findTranslation(kKeys[whatText]);
    if (!entry) return {};
    if (language == 1) return entry->english;
    if (language == 2) return entry->russian;
    return {};
}

void TextShop::onFirstFrame() {
    text = find<tint::Text>();
    // The label starts with the text of state 0, whatever WhatText holds at that time.
    const std::string chosen = stateText(0, TextFont::language);
    if (text && !chosen.empty()) text->text = chosen;
}

void TextShop::Changetext() {
    const std::string label = stateText(WhatText, TextFont::language);
    // An empty text means an unknown state, key or language, and the label then keeps what it
    // shows.
    if (text && !label.empty()) text->text = label;
}
