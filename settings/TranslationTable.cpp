/*
 * Holds the game's texts in English and Russian and finds an entry by its number. An entry lists
 * the key, the English text, the Russian text and a font size for each; Translater applies a size
 * only above 0, so 0 keeps the label's own. Key 7 thus sets 55 for "classic" and 42 for the longer
 * Russian word, while key 4 changes no size. Several skin names have a partner half a step higher
 * that tells how to unlock them: 9 is "ninja" and 9.5 is "complete 40 levels".
 */
#include "settings/TranslationTable.h"

#include <iterator>

namespace {

// clang-format off
constexpr Translation kTable[] = {
    {999, "soon", "скоро", 0, 0},
    {1, "Pause", "Пауза", 150, 150},
    {2, "You win", "Ты выиграл", 150, 120},
    {3, "You lose", "Ты проиграл", 150, 120},
    {4, "Help", "Помощь", 0, 0},
    {5, "Help the developers", "Помочь разработчикам", 0, 0},
    {6, "For each 5 level in normal mode you can play one more level in this mode",
     "За каждые 5 уровней в обычном режиме ты можешь пройти еще один уровень в этом режиме", 0, 0},
    {7, "classic", "классический", 55, 42},
    {8, "barbel", "усач", 0, 0},
    {8.5f, "complete 20 levels", "пройди 20 уровней", 0, 0},
    {9, "ninja", "ниндзя", 0, 0},
    {9.5f, "complete 40 levels", "пройди 40 уровней", 0, 0},
    {10, "wounded", "раненый", 0, 0},
    {10.5f, "complete 60 levels", "пройди 60 уровней", 0, 0},
    {11, "neko", "неко", 0, 0},
    {11.5f, "complete 100 levels", "пройди 100 уровней", 0, 0},
    {12, "traveler", "путешественник", 55, 38},
    {12.5f, "play a game for 60 minutes", "играй в игру 60 минут", 0, 0},
    {13, "leon", "леон", 0, 0},
    {13.5f, "play a game for 180 minutes", "играй в игру 180 минут", 0, 0},
    {14, "tired", "уставший", 0, 0},
    {14.5f, "play a game for 300 minutes", "играй в игру 300 минут", 0, 0},
    {15, "angry", "злой", 0, 0},
    {15.5f, "cross red door 400 times", "пересеки красную дверь 400 раз", 38, 35},
    {16, "green demon", "зелёный демон", 48, 42},
    {16.5f, "cross green door 800 times", "пересеки зелёную дверь 800 раз", 38, 35},
    {17, "wig", "парик", 0, 0},
    {17.5f, "complete 80 levels", "пройди 80 уровней", 0, 0},
    {18, "best quality", "шакал", 0, 0},
    {18.5f, "watch 3 ads", "посмотри 3 рекламы", 0, 0},
    {19, "get to the exit", "дойди до выхода", 0, 0},
    {20, "collect all the candies", "собери все конфеты", 0, 0},
    {21, "cross all the colored doors", "пересеки все цветные двери", 0, 0},
    {22, "catch all the minions", "поймай всех миньонов", 0, 0},
    {23, "choose", "выбрать", 0, 0},
    {24, "Plush", "плюш", 0, 0},
    {24.5f, "complete 130 levels", "пройди 130 уровней", 0, 0},
    {25, "Angel", "ангел", 0, 0},
    {25.5f, "complete 160 levels", "пройди 160 уровней", 0, 0},
    {26, "joystic size", "размер джойстика", 0, 0},
    {27, "put all the clones in a hole", "отнеси всех клонов в дыру", 0, 0},
    {28, "Hint", "подсказка", 30, 25},
    {29, "nomad", "кочевник", 0, 0},
    {29.5f, "play a game for 600 minutes", "играй в игру 600 минут", 0, 0},
    {30, "???", "???", 0, 0},
    {30.5f, "watch 3 ads", "посмотри 3 рекламы", 0, 0},
    // The settings screen and the menus' own labels.
    {1001, "Settings", "Настройки", 0, 0},
    {1002, "language", "язык", 0, 0},
    {1003, "music", "музыка", 0, 0},
    {1004, "sound", "звук", 0, 0},
    {1005, "full screen", "во весь экран", 0, 0},
    {1006, "reset progress", "сбросить прогресс", 0, 0},
    {1007, "Reset all progress? Levels, skins and counters start again from the beginning.",
     "Сбросить весь прогресс? Уровни, скины и счётчики начнутся сначала.", 0, 0},
    {1008, "harder", "сложнее", 0, 0},
    {1009, "missions", "миссии", 0, 0},
    {1010, "Shop", "Магазин", 0, 0},
    {1011, "developer", "разработчик", 0, 0},
    {1012, "stage cleared", "этап пройден", 0, 0},
    {1013, "Time is up", "Время вышло", 0, 0},
    {1014, "levels", "уровни", 0, 0},
    // Short labels under the panels' icon buttons, and the harder series' names and unlock rule.
    {1015, "resume", "продолжить", 0, 0},
    {1016, "restart", "заново", 0, 0},
    {1017, "home", "домой", 0, 0},
    {1018, "next", "дальше", 0, 0},
    {1019, "skin", "скин", 0, 0},
    {1021, "harder I", "сложнее I", 0, 0},
    {1022, "harder II", "сложнее II", 0, 0},
    {1023, "harder III", "сложнее III", 0, 0},
    {1024, "1 level per 5 classic levels", "1 уровень за каждые 5 обычных", 0, 0},
    // The colour-symbols switch, and the start menu's words under its buttons.
    {1025, "symbols", "символы", 0, 0},
    {1026, "play", "играть", 0, 0},
    {1027, "help", "помощь", 0, 0},
    {1028, "colour symbols", "символы цветов", 0, 0},
};
// clang-format on

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and the caller
// must not free it. The key is a float because of the half steps, and it has to match an entry
// exactly: there is no rounding to the nearest one.
const Translation* findTranslation(float key) {
    // The search runs from the top and stops at the first match, so of two entries with the same
    // key the lower one would never be found. The order is otherwise free, as 999 standing before
    // 1 shows. Comparing floats with == works for these keys because whole numbers of this size
    // and halves are exact in a float; a new key should keep to such values.
    for (const Translation& entry : kTable)
        if (entry.key == key) return &entry;
    // A key that is not in the table, such as 1020 or the 0 that Whatkey starts with, gives null.
    // Callers have to test for it; Translater then leaves the label's text and size as they are.
    return nullptr;
}
