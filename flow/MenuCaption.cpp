/*
 * Picks Russian when TextFont::language is 2 and English for every other value; an object without
 * a Text is left alone.
 */
#include "flow/MenuCaption.h"

#include "platform/core/ComponentRegistry.h"
#include "settings/TextFont.h"

TINT_COMPONENT(MenuCaption) {
    b.field("english", &MenuCaption::english).field("russian", &MenuCaption::russian);
}

void MenuCaption::onCreate() {
    text = find<tint::Text>();
    onFrame();
}

void MenuCaption::onFrame() {
    if (tint::Text* t = text.get()) t->text = TextFont::language == 2 ? russian : english;
}
