#include "flow/LevelShow.h"

#include <charconv>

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

bool LevelShow::numberFromName(const std::filesystem::path& file, int& number) {
    std::string stem = file.stem().string();
    auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    return error == std::errc() && end == stem.data() + stem.size();
}

void LevelShow::onCreate() {
    text = find<tint::Text>();
    if (!text) return;
    const int scene = world().scenes().activeIndex();
    // A harder level counts within its own series, not from the classic numbers.
    int number = SceneList::harderFrontier(Levels::gamamode)
                     ? SceneList::harderNumber(Levels::gamamode, scene)
                     : SceneList::classicNumber(scene);
    // A level file run by its path has no index: its name is its number ("020.level"), or it has none.
    if (scene < 0 && !numberFromName(world().scenes().activeFile(), number)) return;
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
