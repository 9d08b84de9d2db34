/*
 * Keeps a page index and shows the matching menu page. The plus and minus operations move the
 * index by one and leave wrapping and display to Slide, which takes the page count from WhatMode.
 */
#include "flow/LevelChooserSkides.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

TINT_COMPONENT(LevelChooserSkides) {
    b.field("WhatSlide", &LevelChooserSkides::WhatSlide)
        .field("slides", &LevelChooserSkides::slides)
        .field("WhatMode", &LevelChooserSkides::WhatMode)
        .op("PlusSlide", &LevelChooserSkides::PlusSlide)
        .op("MinusSlide", &LevelChooserSkides::MinusSlide)
        .op("Slide", &LevelChooserSkides::Slide);
}

void LevelChooserSkides::onFirstFrame() {
    WhatSlide = 0;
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
    int pages;
    if (WhatMode == 0)
        pages = 9;
    else if (WhatMode == 1)
        pages = 3;
    else
        return;
    // Wraps a single step past either end: with 9 pages, 9 becomes 0 and -1 becomes 8. An index
    // further out, such as 12, fails the range check below and the page on show stays.
    if (WhatSlide == pages) WhatSlide = 0;
    if (WhatSlide == -1) WhatSlide = pages - 1;
    if (WhatSlide < 0 || WhatSlide >= pages) return;
    showOnly(WhatSlide);
}

// Everything is hidden before one page is shown, so two pages are never left on together. A list
// shorter than the page count, or an unset entry, shows nothing for that page.
void LevelChooserSkides::showOnly(int page) {
    for (auto& s : slides)
        if (s) s->setActive(false);
    if (page < static_cast<int>(slides.size()) && slides[page]) slides[page]->setActive(true);
}
