/*
 * Runs the pages of a level menu: picks the opening page, flips both ways and writes the page
 * counter. Opening and flipping both go through Slide, which wraps WhatSlide, shows that page and
 * hides the others. The opening page is found by searching each page's object tree for level
 * buttons and comparing their levels with the frontier of their series.
 */
#include "flow/LevelChooserSkides.h"

#include <algorithm>
#include <optional>
#include <string>

#include "flow/LevelChooser.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/LevelChooserHarder3.h"
#include "flow/Levels.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "settings/TranslationTable.h"

TINT_COMPONENT(LevelChooserSkides) {
    b.field("WhatSlide", &LevelChooserSkides::WhatSlide)
        .field("slides", &LevelChooserSkides::slides)
        .field("WhatMode", &LevelChooserSkides::WhatMode)
        .field("openAtFrontier", &LevelChooserSkides::openAtFrontier)
        .field("counter", &LevelChooserSkides::counter)
        .op("PlusSlide", &LevelChooserSkides::PlusSlide)
        .op("MinusSlide", &LevelChooserSkides::MinusSlide)
        .op("Slide", &LevelChooserSkides::Slide);
}

namespace {

struct ButtonLevel {
    int level;
    int frontier;
};

// A level button's own level and the frontier of its series.
std::optional<ButtonLevel> levelOf(const tint::SceneObject& o) {
    // The first chooser found on the object settles its series; an object with none is no level
    // button and gives no value.
    if (auto* c = o.find<LevelChooser>()) return ButtonLevel{c->WhatLevel, Levels::level};
    if (auto* c = o.find<LevelChooserHarder1>()) return ButtonLevel{c->WhatLevel, LevelChooserHarder1::LevelHarder1};
    if (auto* c = o.find<LevelChooserHarder2>()) return ButtonLevel{c->WhatLevel, LevelChooserHarder2::LevelHarder2};
    if (auto* c = o.find<LevelChooserHarder3>()) return ButtonLevel{c->WhatLevel, LevelChooserHarder3::LevelHarder3};
    return std::nullopt;
}

// The highest level of the page's buttons that the frontier has reached; -1 when none has.
int highestReached(const tint::SceneObject& page) {
    int best = -1;
    if (auto b = levelOf(page); b && b->level <= b->frontier) best = b->level;
    // Buttons may sit at any depth below the page, so each child is searched in the same way.
    for (const tint::SceneObject* child : page.children()) best = std::max(best, highestReached(*child));
    return best;
}

}  // namespace

int LevelChooserSkides::frontierPage() const {
    int page = 0, best = -1;
    for (int i = 0; i < static_cast<int>(slides.size()); ++i) {
        if (!slides[i]) continue;
        int reached = highestReached(*slides[i]);
        // Only a strictly higher level moves the choice, so a tie keeps the earlier page and page
        // 0 stays when nothing is reached. With buttons 1 to 10, 11 to 20 and 21 to 30 and a
        // frontier of 12, the pages give 10, 12 and -1, and page 1 is chosen.
        if (reached > best) best = reached, page = i;
    }
    return page;
}

void LevelChooserSkides::onFirstFrame() {
    WhatSlide = openAtFrontier == 1 ? frontierPage() : 0;
    Slide();
}

void LevelChooserSkides::PlusSlide() {
    ++WhatSlide;
    Slide();
}

void LevelChooserSkides::MinusSlide() {
    --WhatSlide;
    Slide();
}

void LevelChooserSkides::Slide() {
    // The page count follows WhatMode and not the length of slides; a mode other than 0 or 1
    // leaves the pages and the counter as they are.
    int pages;
    if (WhatMode == 0)
        pages = 9;
    else if (WhatMode == 1)
        pages = 3;
    else
        return;
    // The arrows move by one, so a step past an end lands exactly on pages or on -1: in the
    // classic menu 9 becomes 0 and -1 becomes 8.
    if (WhatSlide == pages) WhatSlide = 0;
    if (WhatSlide == -1) WhatSlide = pages - 1;
    // A number further out is not wrapped, and the page on show stays.
    if (WhatSlide < 0 || WhatSlide >= pages) return;
    showOnly(WhatSlide);
    writeCounter(pages);
}

void LevelChooserSkides::showOnly(int page) {
    for (auto& s : slides)
        if (s) s->setActive(false);
    // The list can be shorter than the page count or hold an empty entry, so both are checked
    // before the page is used.
    if (page < static_cast<int>(slides.size()) && slides[page]) slides[page]->setActive(true);
}

void LevelChooserSkides::writeCounter(int pages) {
    tint::Text* t = counter.get();
    if (!t) return;
    std::string word = textInLanguage(kPageKey);
    // Pages count from 0 inside and from 1 on screen, so page 1 of 9 reads "2/9". Without a
    // translated word the numbers stand alone, with no leading space.
    t->text = (word.empty() ? "" : word + " ") + std::to_string(WhatSlide + 1) + "/" + std::to_string(pages);
}
