#include "flow/LevelShow.h"

#include <string>

#include "flow/Levels.h"
#include "flow/SceneList.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "settings/TextFont.h"

TINT_COMPONENT(LevelShow) {
    b.field("WhatText", &LevelShow::WhatText);
}

std::string LevelShow::levelCaption(int number) {
    if (TextFont::language == 1) return "level " + std::to_string(number);
    if (TextFont::language == 2) return "уровень  " + std::to_string(number);
    return {};
}

std::string LevelShow::randomCaption() {
    if (TextFont::language == 1) return "random";
    if (TextFont::language == 2) return "случайный";
    return {};
}

void LevelShow::onCreate() {
    text = find<tint::Text>();
    if (!text) return;
    const int scene = world().scenes().activeIndex();
    // A harder level counts within its own series, not from the classic numbers.
    const int number = SceneList::harderFrontier(Levels::gamamode)
                           ? SceneList::harderNumber(Levels::gamamode, scene)
                           : SceneList::classicNumber(scene);
    std::string caption;
    if (WhatText == 0) {
        caption = levelCaption(number);
    } else if (WhatText == 1) {
        if (Levels::random == 0) caption = levelCaption(number + 1);
        if (Levels::random == 1) caption = randomCaption();
    }
    // Another language leaves the label as it was.
    if (!caption.empty()) text->text = caption;
}
