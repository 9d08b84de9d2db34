/*
 * Writes the menu's progress caption once, on the first frame, from Levels::level. The counted
 * word comes from the translation table, and the random caption replaces the whole text once the
 * last level is won.
 */
#include "flow/MenuLevelText.h"

#include <string>

#include "flow/LevelShow.h"
#include "flow/Levels.h"
#include "platform/core/ComponentRegistry.h"
#include "settings/TextFont.h"
#include "settings/TranslationTable.h"

TINT_COMPONENT(MenuLevelText) {
    b.field("text", &MenuLevelText::text);
}

namespace {

// The word that says what the counter counts, in the language in force ("levels 7/160").
std::string countedWord() {
    // A missing table entry or a language other than 1 and 2 gives no word, so the caption is the
    // bare count, such as "7/160".
    const Translation* entry = findTranslation(MenuLevelText::kCountedKey);
    if (!entry) return {};
    if (TextFont::language == 1) return std::string(entry->english) + " ";
    if (TextFont::language == 2) return std::string(entry->russian) + " ";
    return {};
}

}  // namespace

void MenuLevelText::onFirstFrame() {
    if (!text) return;
    text->text = countedWord() + std::to_string(Levels::level) + "/160";
    // 161 is one past Levels::kAllWon. An empty random caption leaves the counter text in place.
    if (Levels::level == 161) {
        std::string random = LevelShow::randomCaption();
        if (!random.empty()) text->text = random;
    }
}
