/*
 * Writes the label once, on the first frame; with a language number other than 1 or 2 it keeps its
 * text.
 */
#include "settings/LangSettings.h"

#include "platform/core/ComponentRegistry.h"
#include "settings/TextFont.h"

TINT_COMPONENT(LangSettings) {
    b.field("lang", &LangSettings::lang);
}

void LangSettings::onFirstFrame() {
    if (!lang) return;
    if (TextFont::language == 1) lang->text = "EN";
    if (TextFont::language == 2) lang->text = "RU";
}
