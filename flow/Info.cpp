/*
 * Drives a help screen with two sets of pages, where a title appears at once and a body is typed
 * by a routine. Paging keeps one order: stop the typing, move the page number, clear the labels,
 * show the new page. The lists that the pages read are filled on creation, before the first frame
 * picks from them. Both sets share one Typewriter, so typing is stopped before another page
 * starts.
 */
#include "flow/Info.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "settings/TextFont.h"
#include "settings/TranslationTable.h"

TINT_COMPONENT(Info) {
    b.field("WhatSent", &Info::WhatSent)
        .field("WhatSentFiol", &Info::WhatSentFiol)
        .field("tx", &Info::tx)
        .field("xt", &Info::xt)
        .field("txFiol", &Info::txFiol)
        .field("xtFiol", &Info::xtFiol)
        .field("textEng", &Info::textEng)
        .field("textRu", &Info::textRu)
        .field("NameEng", &Info::NameEng)
        .field("NameRu", &Info::NameRu)
        .field("textEngFiol", &Info::textEngFiol)
        .field("textRuFiol", &Info::textRuFiol)
        .field("NameEngFiol", &Info::NameEngFiol)
        .field("NameRuFiol", &Info::NameRuFiol)
        .field("InfoClassic", &Info::InfoClassic)
        .field("InfoFiol", &Info::InfoFiol)
        .field("FoneClassic", &Info::FoneClassic)
        .field("FoneFiol", &Info::FoneFiol)
        .field("textKeys", &Info::textKeys)
        .field("nameKeys", &Info::nameKeys)
        .field("textKeysFiol", &Info::textKeysFiol)
        .field("nameKeysFiol", &Info::nameKeysFiol)
        .op("Plus", &Info::Plus)
        .op("Minus", &Info::Minus)
        .op("PlusFiol", &Info::PlusFiol)
        .op("MinusFiol", &Info::MinusFiol)
        .op("ChangeGamemode", &Info::ChangeGamemode)
        .op("ShowWhole", &Info::ShowWhole);
}

void Info::clear(const tint::Ref<tint::Text>& label) {
    if (label) label->text.clear();
}

void Info::setActive(const tint::Ref<tint::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

// A page number the scene gives out of range still lands on a page.
int Info::wrap(int page, int count) {
    // The remainder of a negative number can be negative in C++, so count is added and the
    // remainder taken again. With 8 pages, -1 gives -1, then 7, and stays 7; page 8 gives 0, then
    // 8, then 0. The count must not be zero.
    return ((page % count) + count) % count;
}

void Info::onCreate() {
    // A set without keys keeps the texts the scene gave it.
    if (!textKeys.empty()) textsOfKeys(textKeys, textEng, textRu);
    if (!nameKeys.empty()) textsOfKeys(nameKeys, NameEng, NameRu);
    if (!textKeysFiol.empty()) textsOfKeys(textKeysFiol, textEngFiol, textRuFiol);
    if (!nameKeysFiol.empty()) textsOfKeys(nameKeysFiol, NameEngFiol, NameRuFiol);
}

void Info::onFirstFrame() {
    WhatGamemode = 1;
    // Both numbers come from the scene, so they are brought into range before they are used to
    // pick a text.
    WhatSent = wrap(WhatSent, kClassicPages);
    WhatSentFiol = wrap(WhatSentFiol, kVioletPages);
    clear(tx);
    clear(xt);
    showClassic();
    setActive(InfoClassic, true);
    setActive(FoneClassic, true);
    setActive(InfoFiol, false);
    setActive(FoneFiol, false);
}

void Info::stopTyping() {
    // The typer is told as well as the routine, since ShowWhole asks the typer whether a body is
    // still being typed.
    stopAllRoutines();
    typer.stopped();
}

// The title at once, the body typed from its start.
void Info::showClassic() {
    // Without a title for this page and language the pointer is null, and the label stays as the
    // caller cleared it.
    if (const std::string* title = Typewriter::pick(TextFont::language, NameEng, NameRu, WhatSent))
        if (xt) xt->text = *title;
    startRoutine(TextCoroutine());
}

void Info::showViolet() {
    if (const std::string* title =
            Typewriter::pick(TextFont::language, NameEngFiol, NameRuFiol, WhatSentFiol))
        if (xtFiol) xtFiol->text = *title;
    startRoutine(TextCoroutineFiol());
}

tint::Routine Info::TextCoroutine() {
    // Language and page are read here, when the routine is made, so a later change needs a new
    // routine. A missing body is typed as an empty string.
    const std::string* body = Typewriter::pick(TextFont::language, textEng, textRu, WhatSent);
    return typer.type(world().time(), tx, body ? *body : std::string());
}

tint::Routine Info::TextCoroutineFiol() {
    const std::string* body = Typewriter::pick(TextFont::language, textEngFiol, textRuFiol, WhatSentFiol);
    return typer.type(world().time(), txFiol, body ? *body : std::string());
}

void Info::Plus() {
    stopTyping();
    WhatSent = wrap(WhatSent + 1, kClassicPages);
    clear(tx);
    clear(xt);
    showClassic();
}

void Info::Minus() {
    stopTyping();
    // From page 0 this asks for -1, which wraps to the last page, 7.
    WhatSent = wrap(WhatSent - 1, kClassicPages);
    clear(tx);
    clear(xt);
    showClassic();
}

void Info::PlusFiol() {
    stopTyping();
    WhatSentFiol = wrap(WhatSentFiol + 1, kVioletPages);
    clear(txFiol);
    clear(xtFiol);
    showViolet();
}

void Info::MinusFiol() {
    stopTyping();
    WhatSentFiol = wrap(WhatSentFiol - 1, kVioletPages);
    clear(txFiol);
    clear(xtFiol);
    showViolet();
}

void Info::ChangeGamemode() {
    stopTyping();
    clear(txFiol);
    clear(xtFiol);
    // The labels of both sets are cleared, so the set that is hidden keeps no half-typed body for
    // its next showing.
    clear(tx);
    clear(xt);
    // The two cases must stay one chain: as separate tests, the 1 written by the first would meet
    // the second and flip the screen straight back.
    if (WhatGamemode == 2) {
        setActive(InfoClassic, true);
        setActive(InfoFiol, false);
        WhatGamemode = 1;
        showClassic();
        setActive(FoneClassic, true);
        setActive(FoneFiol, false);
    } else if (WhatGamemode == 1) {
        WhatGamemode = 2;
        setActive(FoneClassic, false);
        setActive(FoneFiol, true);
        showViolet();
        setActive(InfoClassic, false);
        setActive(InfoFiol, true);
    }
}

void Info::ShowWhole() {
    if (!typer.typing()) return;
    // The routine stops before the typer finishes, so that it cannot go on typing over the whole
    // text.
    stopAllRoutines();
    typer.finish();
}
