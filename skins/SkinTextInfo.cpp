/*
 * Takes the text component from its own object on the first frame and empties it when Changetext
 * runs with skin 0 picked and language 1 or 2.
 */
#include "skins/SkinTextInfo.h"

#include "platform/core/ComponentRegistry.h"
#include "settings/TextFont.h"
#include "skins/Shop.h"
#include "skins/SkinShop.h"

TINT_COMPONENT(SkinTextInfo) {
    b.field("skinshop", &SkinTextInfo::skinshop)
        .field("shop", &SkinTextInfo::shop)
        .op("Changetext", &SkinTextInfo::Changetext);
}

void SkinTextInfo::onFirstFrame() {
    text = find<tint::Text>();
}

void SkinTextInfo::Changetext() {
    // Before the first frame the reference is still empty, and a call does nothing.
    if (Shop::skinPicked == 0 && (TextFont::language == 1 || TextFont::language == 2) && text)
        text->text.clear();
}
