/*
 * Remembers where every page stood on the first frame and places the pages from those positions on
 * each turn. Next and Previous only step the index; show wraps it, moves the pages and writes the
 * counter.
 */
#include "skins/ShopPages.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/UiRect.h"

TINT_COMPONENT(ShopPages) {
    b.field("pages", &ShopPages::pages)
        .field("counter", &ShopPages::counter)
        .field("page", &ShopPages::page)
        .op("Next", &ShopPages::Next)
        .op("Previous", &ShopPages::Previous);
}

void ShopPages::onFirstFrame() {
    home_.clear();
    for (const tint::ObjRef& p : pages) {
        auto* rect = p ? p->find<tint::UiRect>() : nullptr;
        // An empty page or one without a rectangle still gets an entry, which keeps the indexes of
        // home_ and pages the same.
        home_.push_back(rect ? rect->position : tint::Vec2{});
    }
    show();
}

void ShopPages::Next() {
    ++page;
    show();
}

void ShopPages::Previous() {
    --page;
    show();
}

void ShopPages::show() {
    const int count = static_cast<int>(pages.size());
    // Leaves before the remainder below would divide by zero.
    if (count == 0) return;
    // The remainder keeps its sign in C++: with 3 pages, -1 stays -1, adding 3 gives 2, the last
    // page.
    page = ((page % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        auto* rect = pages[i] ? pages[i]->find<tint::UiRect>() : nullptr;
        if (!rect || i >= static_cast<int>(home_.size())) continue;
        // Starting from home each time keeps the offset from adding up over several turns.
        rect->position = home_[i];
        if (i != page) rect->position.y += kAway;
    }
    if (counter) counter->text = std::to_string(page + 1) + "/" + std::to_string(count);
}
