#include "settings/TranslationTable.h"

#include <iterator>

#include "settings/TextFont.h"

namespace {

// clang-format off
constexpr Translation kTable[] = {
    {999, "Soon", "Скоро", 0, 0},
    {1, "Pause", "Пауза", 150, 150},
    {2, "You win", "Ты выиграл", 150, 120},
    {3, "You lose", "Ты проиграл", 150, 120},
    {4, "Help", "Помощь", 0, 0},
    {5, "Help the developers", "Помочь разработчикам", 0, 0},
    {6, "Every 5 classic levels won open one more level in this mode",
     "За каждые 5 уровней в обычном режиме ты можешь пройти еще один уровень в этом режиме", 0, 0},
    {7, "Classic", "Классический", 55, 42},
    {8, "Barbel", "Усач", 0, 0},
    {8.5f, "Complete 20 levels", "Пройди 20 уровней", 0, 0},
    {9, "Ninja", "Ниндзя", 0, 0},
    {9.5f, "Complete 40 levels", "Пройди 40 уровней", 0, 0},
    {10, "Wounded", "Раненый", 0, 0},
    {10.5f, "Complete 60 levels", "Пройди 60 уровней", 0, 0},
    {11, "Neko", "Неко", 0, 0},
    {11.5f, "Complete 100 levels", "Пройди 100 уровней", 0, 0},
    {12, "Traveler", "Путешественник", 55, 38},
    {12.5f, "Play a game for 60 minutes", "Играй в игру 60 минут", 0, 0},
    {13, "Leon", "Леон", 0, 0},
    {13.5f, "Play a game for 180 minutes", "Играй в игру 180 минут", 0, 0},
    {14, "Tired", "Уставший", 0, 0},
    {14.5f, "Play a game for 300 minutes", "Играй в игру 300 минут", 0, 0},
    {15, "Angry", "Злой", 0, 0},
    {15.5f, "Cross red door 400 times", "Красная дверь 400 раз", 38, 35},
    {16, "Green demon", "Зелёный демон", 48, 42},
    {16.5f, "Cross green door 800 times", "Зелёная дверь 800 раз", 38, 35},
    {17, "Wig", "Парик", 0, 0},
    {17.5f, "Complete 80 levels", "Пройди 80 уровней", 0, 0},
    {18, "Best quality", "Шакал", 0, 0},
    {18.5f, "Watch 3 ads", "Посмотри 3 рекламы", 0, 0},
    {19, "Get to the exit", "Дойди до выхода", 0, 0},
    {20, "Collect all the candies", "Собери все конфеты", 0, 0},
    {21, "Cross all the colored doors", "Пересеки все цветные двери", 0, 0},
    {22, "Catch all the minions", "Поймай всех миньонов", 0, 0},
    {23, "Choose", "Выбрать", 0, 0},
    {24, "Plush", "Плюш", 0, 0},
    {24.5f, "Complete 130 levels", "Пройди 130 уровней", 0, 0},
    {25, "Angel", "Ангел", 0, 0},
    {25.5f, "Complete 160 levels", "Пройди 160 уровней", 0, 0},
    {26, "Joystick size", "Размер джойстика", 0, 0},
    {27, "Put all the clones in a hole", "Отнеси всех клонов в дыру", 0, 0},
    {28, "Hint", "Подсказка", 30, 25},
    {29, "Nomad", "Кочевник", 0, 0},
    {29.5f, "Play a game for 600 minutes", "Играй в игру 600 минут", 0, 0},
    {30, "???", "???", 0, 0},
    {30.5f, "Watch 3 ads", "Посмотри 3 рекламы", 0, 0},
    // The settings screen and the menus' own labels.
    {1001, "Settings", "Настройки", 0, 0},
    {1002, "Language", "Язык", 0, 0},
    {1003, "Music", "Музыка", 0, 0},
    {1004, "Sound", "Звук", 0, 0},
    {1005, "Full screen", "Во весь экран", 0, 0},
    {1006, "Reset progress", "Сбросить прогресс", 0, 0},
    {1007, "Reset all progress? Levels, skins and counters start again from the beginning.",
     "Сбросить весь прогресс? Уровни, скины и счётчики начнутся сначала.", 0, 0},
    {1008, "Harder", "Сложнее", 0, 0},
    {1009, "Missions", "Миссии", 0, 0},
    {1010, "Shop", "Магазин", 0, 0},
    {1011, "Developer", "Разработчик", 0, 0},
    {1012, "Stage cleared", "Этап пройден", 0, 0},
    {1013, "Time is up", "Время вышло", 0, 0},
    {1014, "Levels", "Уровни", 0, 0},
    // Short labels under the panels' icon buttons, and the harder series' names and unlock rule.
    {1015, "Resume", "Продолжить", 0, 0},
    {1016, "Restart", "Заново", 0, 0},
    {1017, "Home", "Домой", 0, 0},
    {1018, "Next", "Дальше", 0, 0},
    {1019, "Skin", "Скин", 0, 0},
    {1021, "Harder I", "Сложнее I", 0, 0},
    {1022, "Harder II", "Сложнее II", 0, 0},
    {1023, "Harder III", "Сложнее III", 0, 0},
    {1024, "1 level per 5 classic levels", "1 уровень за каждые 5 обычных", 0, 0},
    // The colour-symbols switch, and the start menu's words under its buttons.
    {1025, "Symbols", "Символы", 0, 0},
    {1026, "Play", "Играть", 0, 0},
    {1027, "Help", "Помощь", 0, 0},
    {1028, "Colour symbols", "Символы цветов", 0, 0},
    // Page counters, the shop's footer, the missions panel, quitting and the panels' results.
    {1029, "Page", "Страница", 0, 0},
    {1030, "Quests unlock skins", "Задания открывают скины", 0, 0},
    {1031, "Stages in a row against a 75-second clock, with three lives for each stage.",
     "Этапы подряд против часов на 75 секунд, по три жизни на каждый этап.", 0, 0},
    {1032, "Quit the game?", "Выйти из игры?", 0, 0},
    {1033, "Quit", "Выход", 0, 0},
    {1034, "Stages cleared", "Этапов пройдено", 0, 0},
    {1035, "Time", "Время", 0, 0},
    {1036, "Par", "Норма", 0, 0},
    {1037, "Next skin", "Следующий скин", 0, 0},
    {1038, "Cancel", "Отмена", 0, 0},
    {1039, "Reset", "Сбросить", 0, 0},
    {1040, "On", "Вкл", 0, 0},
    {1041, "Off", "Выкл", 0, 0},
    {1042, "Chosen", "Выбрано", 0, 0},
    {1043, "Closed", "Закрыто", 0, 0},
    // Why a harder level does not start.
    {1044, "Opens when classic level {n} is won", "Откроется после классического уровня {n}", 0, 0},
    {1045, "Win the levels before it first", "Сначала пройдите предыдущие", 0, 0},
    {1046, "This level is not here yet", "Этого уровня пока нет", 0, 0},
    // Menu captions.
    {1047, "Five classic levels won open one harder level in each series",
     "Каждые пять классических уровней открывают по одному сложному в каждой серии", 0, 0},
    {1048, "Another copy of tintmaze is running: this one will not save your progress.",
     "Запущена другая копия tintmaze: эта не сохранит ваш прогресс.", 0, 0},
    {1049, "My levels", "Мои уровни", 0, 0},
};
// clang-format on

}  // namespace

const Translation* findTranslation(float key) {
    for (const Translation& entry : kTable)
        if (entry.key == key) return &entry;
    return nullptr;
}

const char* textInLanguage(float key) {
    const Translation* entry = findTranslation(key);
    if (!entry) return "";
    if (TextFont::language == 1) return entry->english;
    if (TextFont::language == 2) return entry->russian;
    return "";
}
