#include "flow/LevelShow.h"

#include <charconv>

#include <string>

#include "flow/Levels.h"
#include "flow/SceneList.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "settings/TextFont.h"
#include "settings/TranslationTable.h"

TINT_COMPONENT(LevelShow) {
    b.field("WhatText", &LevelShow::WhatText);
}

std::string LevelShow::levelCaption(int number) {
    if (TextFont::language == 1) return "Level " + std::to_string(number);
    if (TextFont::language == 2) return "Уровень " + std::to_string(number);
    return {};
}

std::string LevelShow::harderCaption(int series, int number) {
    std::string name = textInLanguage(kHarderNameKey + static_cast<float>(series - 1));
    if (name.empty()) return {};
    return name + " · " + std::to_string(number);
}

std::string LevelShow::randomCaption() {
    if (TextFont::language == 1) return "Random";
    if (TextFont::language == 2) return "Случайный";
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
    const bool harder = SceneList::harderFrontier(Levels::gamamode) != nullptr;
    int number = harder ? SceneList::harderNumber(Levels::gamamode, scene) : SceneList::classicNumber(scene);
    auto captionOf = [&](int n) { return harder ? harderCaption(Levels::gamamode, n) : levelCaption(n); };
    // A level file run by its path has no index: its name is its number ("020.level"), or it has none.
    if (scene < 0 && !numberFromName(world().scenes().activeFile(), number)) return;
    std::string caption;
    if (WhatText == 0) {
        caption = captionOf(number);
    } else if (WhatText == 1) {
        if (Levels::random == 0) caption = captionOf(number + 1);
        if (Levels::random == 1) caption = randomCaption();
    }
    // Another language leaves the label as it was.
    if (!caption.empty()) text->text = caption;
}
