/*
 * Keeps a table of shop texts by float key and, on the first frame, writes the entry for Whatkey
 * in the current language into the label. A lookup that finds nothing gives an empty string, and
 * the label then keeps the text it had.
 */
#include "skins/ShopLabel.h"

#include <array>

#include "platform/core/ComponentRegistry.h"
#include "settings/TextFont.h"

TINT_COMPONENT(ShopLabel) {
    b.field("tx", &ShopLabel::tx).field("Whatkey", &ShopLabel::Whatkey);
}

namespace {

// Plain pointers to string literals, which lets the table be built at compile time.
struct Entry {
    float key;
    const char* english;
    const char* russian;
};

// Names are whole keys, quest lines the name's key + 0.5.
constexpr std::array<Entry, 32> kTexts{{
    {7, "classic", "классический"},
    {8, "barbel", "усач"},
    {8.5f, "complete 20 levels", "пройди 20 уровней"},
    {9, "ninja", "ниндзя"},
    {9.5f, "complete 40 levels", "пройди 40 уровней"},
    {10, "wounded", "раненый"},
    {10.5f, "complete 60 levels", "пройди 60 уровней"},
    {11, "neko", "неко"},
    {11.5f, "complete 100 levels", "пройди 100 уровней"},
    {12, "traveler", "путешественник"},
    {12.5f, "play a game for 60 minutes", "играй в игру 60 минут"},
    {13, "leon", "леон"},
    {13.5f, "play a game for 180 minutes", "играй в игру 180 минут"},
    {14, "tired", "уставший"},
    {14.5f, "play a game for 300 minutes", "играй в игру 300 минут"},
    {15, "angry", "злой"},
    {15.5f, "cross red door 400 times", "пересеки красную дверь 400 раз"},
    {16, "green demon", "зелёный демон"},
    {16.5f, "cross green door 800 times", "пересеки зелёную дверь 800 раз"},
    {17, "wig", "парик"},
    {17.5f, "complete 80 levels", "пройди 80 уровней"},
    {18, "best quality", "шакал"},
    {18.5f, "watch 3 ads", "посмотри 3 рекламы"},
    {23, "choose", "выбрать"},
    {24, "Plush", "плюш"},
    {24.5f, "complete 130 levels", "пройди 130 уровней"},
    {25, "Angel", "ангел"},
    {25.5f, "complete 160 levels", "пройди 160 уровней"},
    {29, "nomad", "кочевник"},
    {29.5f, "play a game for 600 minutes", "играй в игру 600 минут"},
    {30, "???", "???"},
    {30.5f, "watch 3 ads", "посмотри 3 рекламы"},
}};

}  // namespace

std::string ShopLabel::textFor(float key, int language) {
    for (const Entry& e : kTexts) {
        // Exact comparison of floats works here because whole numbers and halves of this size have
        // exact binary forms. There is no tolerance: 8.5 finds its quest line, 8.4999 finds
        // nothing.
        if (e.key != key) continue;
        if (language == 1) return e.english;
        if (language == 2) return e.russian;
        // The key was found but the language is neither 1 nor 2; keys are unique in the table, so
        // searching on would not help.
        return {};
    }
    return {};
}

// The language is read once here, so a later change of it does not reach a label through this
// method.
void ShopLabel::onFirstFrame() {
    const std::string value = textFor(Whatkey, TextFont::language);
    if (tx && !value.empty()) tx->text = value;
}
