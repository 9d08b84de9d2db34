#include "settings/Translater.h"

#include <algorithm>
#include <cstring>

#include "platform/core/ComponentRegistry.h"
#include "settings/TextFont.h"
#include "settings/TranslationTable.h"

TINT_COMPONENT(Translater) {
    b.field("tx", &Translater::tx).field("Whatkey", &Translater::Whatkey).op("Change", &Translater::Change);
}

// Room for the text in either language, so a label first shown in play (a panel) or switched
// to the other language writes into what it has.
void Translater::onBuilt() {
    const Translation* entry = findTranslation(Whatkey);
    if (entry && tx) tx->text.reserve(std::max(std::strlen(entry->english), std::strlen(entry->russian)));
}

void Translater::onFirstFrame() {
    Change();
}

void Translater::Change() {
    const Translation* entry = findTranslation(Whatkey);
    if (!entry || !tx) return;
    if (TextFont::language == 1) {
        tx->text = entry->english;
        if (entry->sizeEnglish > 0) tx->fontSize = entry->sizeEnglish;
    } else if (TextFont::language == 2) {
        tx->text = entry->russian;
        if (entry->sizeRussian > 0) tx->fontSize = entry->sizeRussian;
    }
}
