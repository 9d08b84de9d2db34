#include "skins/ShopLabel.h"

#include "platform/core/ComponentRegistry.h"
#include "settings/TextFont.h"
#include "settings/TranslationTable.h"

TINT_COMPONENT(ShopLabel) {
    b.field("tx", &ShopLabel::tx).field("Whatkey", &ShopLabel::Whatkey);
}

// The shop's names and quest lines are entries of the game's one translation table.
std::string ShopLabel::textFor(float key, int language) {
    const Translation* entry = findTranslation(key);
    if (!entry) return {};
    if (language == 1) return entry->english;
    if (language == 2) return entry->russian;
    return {};
}

// The language is read once here, so a later change of it does not reach a label through this
// method.
void ShopLabel::onFirstFrame() {
    const std::string value = textFor(Whatkey, TextFont::language);
    if (tx && !value.empty()) tx->text = value;
}
