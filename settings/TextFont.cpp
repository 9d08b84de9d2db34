/*
 * Chooses the label's font once, at creation, from the shared language number; a number other than
 * 1 or 2 leaves the font alone.
 */
#include "settings/TextFont.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(TextFont, language);

TINT_COMPONENT(TextFont) {
    b.field("Eng", &TextFont::Eng).field("Ru", &TextFont::Ru);
}

void TextFont::onCreate() {
    m_Text = find<tint::Text>();
    if (!m_Text) return;
    if (language == 1) m_Text->font = Eng;
    if (language == 2) m_Text->font = Ru;
}
