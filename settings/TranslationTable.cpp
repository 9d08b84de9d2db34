/*
 * Holds the game's texts in English and Russian in one constant table and looks them up by number.
 * findTranslation is the base of the other two functions: textInLanguage picks the string for the
 * language in force, and textsOfKeys collects both languages for a list of keys. The table is
 * private to this code, so callers reach an entry through these functions. Nothing here changes
 * the table, and the one piece of outside state read is TextFont::language.
 */
#include "settings/TranslationTable.h"

#include <iterator>
#include <string>
#include <vector>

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
    {1049, "My levels", "Мои уровни", 0, 0},    // The dialogues' speakers, the training dialogue and the level-111 dialogue. Keep every sentence
    // short: the dialogue strip is three lines on a phone.
    {2000, "Guide", "Проводник", 0, 0},
    {2001, "Tint", "Тинт", 0, 0},
    {2010, "Hi, I'm the Guide. Welcome to the maze!", "Привет, я Проводник. Добро пожаловать в лабиринт!", 0, 0},
    {2011, "Hi! How do I move?", "Привет! А как мне двигаться?", 0, 0},
    {2012, "Drag the stick at the bottom left, or use the arrow keys.",
     "Тяни джойстик внизу слева или жми стрелки.", 0, 0},
    {2013, "Need a break? The pause button is up there.", "Нужен перерыв? Кнопка паузы вон там, наверху.", 0, 0},
    {2014, "Why is there a lock on the exit?", "А почему на выходе замок?", 0, 0},
    {2015, "Every key you pick up opens one lock. Take the key first.",
     "Каждый ключ открывает один замок. Сначала возьми ключ.", 0, 0},
    {2016, "And the green door?", "А зелёная дверь?", 0, 0},
    {2017, "A door pushes you through and paints you its colour. You will turn green.",
     "Дверь проталкивает тебя насквозь и красит в свой цвет. Ты станешь зелёным.", 0, 0},
    {2018, "Never touch anything of your own colour: green meets green, and you lose.",
     "Не касайся ничего своего цвета: зелёный с зелёным — проигрыш.", 0, 0},
    {2019, "So a green me leaves by the red exit?", "Значит, зелёным я выйду через красный выход?", 0, 0},
    {2020, "Right! Key, door, exit. Off you go!", "Верно! Ключ, дверь, выход. Вперёд!", 0, 0},
    {2030, "Level 111! You have come a long way, Tint.", "Уровень 111! Ты прошёл долгий путь, Тинт.", 0, 0},
    {2031, "The mazes keep getting trickier.", "Лабиринты всё хитрее.", 0, 0},
    {2032, "From here on they mix every rule: doors, pills, portals, clones and the pink "
      "monster.",
     "Дальше смешаны все правила: двери, таблетки, порталы, клоны и розовый монстр.", 0, 0},
    {2033, "Stuck? After a loss, watch an advert and I will walk you to the exit.",
     "Застрял? После проигрыша посмотри рекламу, и я проведу тебя к выходу.", 0, 0},
    {2034, "And what waits at the end?", "А что ждёт в конце?", 0, 0},
    {2035, "Fifty levels to go, and new skins at 130 and 160. Go on!",
     "Осталось пятьдесят уровней, а на 130-м и 160-м ждут новые скины. Вперёд!", 0, 0},
    // The help pages: the classic set's titles and bodies, then the violet set's.
    {2100, "Steering and exits", "Управление и выходы", 0, 0},
    {2101, "Keys and locks", "Ключи и замки", 0, 0},
    {2102, "Doors and your colour", "Двери и твой цвет", 0, 0},
    {2103, "Pills", "Таблетки", 0, 0},
    {2104, "Portals", "Порталы", 0, 0},
    {2105, "Candies, minions and goals", "Конфеты, миньоны и цели", 0, 0},
    {2106, "Clones, holes and blue walls", "Клоны, ямы и синие стены", 0, 0},
    {2107, "Books, half-walls and the monster", "Книги, полустены и монстр", 0, 0},
    {2110, "Drag the stick at the bottom left, or use the arrow keys, to roll through the "
      "maze. Reach an exit with all its locks open to win the level.",
     "Тяни джойстик внизу слева или жми стрелки, чтобы катиться по лабиринту. Доберись "
     "до выхода, на котором открыты все замки, и уровень пройден.", 0, 0},
    {2111, "An exit shows one lock for every key still in the level. Pick up the keys "
      "anywhere in the maze; once the last lock opens, the exit lets you out.",
     "На выходе висит по замку на каждый ключ, что ещё лежит в уровне. Собери ключи в "
     "лабиринте: когда откроется последний замок, выход тебя выпустит.", 0, 0},
    {2112, "A door pushes you through and paints you its colour. Never touch anything of "
      "your own colour: a green you dies in a green door. A green exit wants a red you, "
      "a red exit a green you.",
     "Дверь проталкивает тебя насквозь и красит в свой цвет. Не касайся ничего своего "
     "цвета: зелёный гибнет в зелёной двери. Зелёный выход ждёт красного тебя, красный "
     "— зелёного.", 0, 0},
    {2113, "A pill swaps the colours of every door in the level: green ones turn red and red "
      "ones green. A second pill swaps them back.",
     "Таблетка меняет цвета всех дверей уровня: зелёные становятся красными, а красные "
     "зелёными. Вторая таблетка возвращает всё назад.", 0, 0},
    {2114, "Roll into a portal to come out of its twin. Blue portals take anyone; a green "
      "portal lets no green you in, and a red one no red you.",
     "Закатись в портал и выйдешь из его пары. Синие порталы пускают всех, зелёный не "
     "пускает зелёного тебя, а красный — красного.", 0, 0},
    {2115, "Some levels set a goal instead of an exit: eat every candy, catch the minions or "
      "cross every door. Blue minions are always safe; a red one kills a red you, a "
      "green one a green you.",
     "В некоторых уровнях вместо выхода есть цель: съесть все конфеты, поймать "
     "миньонов или пройти все двери. Синие миньоны безопасны, красный губит красного "
     "тебя, зелёный — зелёного.", 0, 0},
    {2116, "Pick up a clone and carry it to a hole to drop it in. While you carry a clone, "
      "blue walls let you pass; without one they stop you.",
     "Подбери клона и отнеси его к яме, чтобы бросить туда. Пока ты несёшь клона, "
     "синие стены тебя пропускают, а без него — нет.", 0, 0},
    {2117, "A book removes every book wall of its colour, but a book of your own colour "
      "kills. A half-wall lets you through once and closes behind you. The pink monster "
      "holds keys: take them all, then touch it.",
     "Книга убирает все книжные стены своего цвета, но книга твоего цвета губит. "
     "Полустена пропускает один раз и закрывается за тобой. Розовый монстр держит "
     "ключи: собери их все и коснись его.", 0, 0},
    {2120, "Missions", "Миссии", 0, 0},
    {2121, "Harder series", "Сложные серии", 0, 0},
    {2130, "A mission is a row of stages against a 75-second clock, with three lives. A loss "
      "costs a life; when the clock runs out the mission is over. Every stage cleared "
      "brings a full clock and three lives.",
     "Миссия — это этапы подряд на время: 75 секунд и три жизни. Проигрыш отнимает "
     "жизнь, а когда время выходит, миссия окончена. Каждый пройденный этап даёт "
     "полные часы и три жизни.", 0, 0},
    {2131, "Every five classic levels you win open one level in each of the three harder "
      "series. The rules are the same, the mazes meaner.",
     "Каждые пять пройденных классических уровней открывают по уровню в трёх сложных "
     "сериях. Правила те же, лабиринты злее.", 0, 0},
};
// clang-format on

}  // namespace

// Returns the whole entry, so a caller such as Translater can take the font sizes along with the
// strings. The pointer leads into the constant table: it stays valid for the whole run, and the
// caller must not free it. A key that is not in the table gives null, which has to be tested
// before use. For example, 8.5 finds "Complete 20 levels", while 1020 finds nothing, as the
// numbers go from 1019 to 1021.
const Translation* findTranslation(float key) {
    // Goes through the table from the top and stops at the first match, so if a key were entered
    // twice the later entry would never be found. The entries are not in sorted order (999 stands
    // first), which rules out a binary search unless the table is sorted too. The key 8.5 is
    // compared with nine entries, 999 and 1 to 8, before the tenth matches.
    for (const Translation& entry : kTable)
        if (entry.key == key) return &entry;
    // Reached after a comparison with the whole table. Exact comparison of floats works here
    // because the keys are whole numbers or halves, which a float holds exactly at this size. A
    // key with another fraction, reached by arithmetic, could miss by a rounding step and end
    // here.
    return nullptr;
}

// Gives the bare string for the language in force, without the font sizes. The result is never
// null, so it can go straight into a std::string. The language is read at the time of the call: a
// string fetched earlier does not follow a later switch and has to be fetched again. Placeholders
// come back as written, so for key 1044 the caller receives the text with {n} still in it and has
// to fill in the number itself.
const char* textInLanguage(float key) {
    const Translation* entry = findTranslation(key);
    // An unknown key gives an empty string here, while Translater::Change leaves its label as it
    // was. A caller that must tell a missing entry from a text should use findTranslation and test
    // for null.
    if (!entry) return "";
    // 1 stands for English and 2 for Russian, the same numbers Translater::Change tests. Key 17
    // gives "Wig" with 1 and "Парик" with 2. TextFont::language starts at 2, so Russian is the
    // answer until something sets it otherwise.
    if (TextFont::language == 1) return entry->english;
    if (TextFont::language == 2) return entry->russian;
    // A language number other than 1 or 2 ends here with an empty string, even though the entry
    // was found. A third language would need its own test above, a further string in the entries
    // and a matching branch in Translater::Change.
    return "";
}

// Fills two lists that run parallel to keys: the strings at index i belong to keys[i]. Both
// languages are collected whatever TextFont::language says, so the caller can switch between them
// without another lookup. Keys {1, 5000, 2} give {"Pause", "", "You win"} and {"Пауза", "", "Ты
// выиграл"}. The two outputs must be different vectors; with one vector passed for both, the
// languages would alternate in it and the indexes would no longer match the keys.
void textsOfKeys(const std::vector<float>& keys, std::vector<std::string>& english,
                 std::vector<std::string>& russian) {
    // Old contents go first, so a repeated call replaces the lists and does not append to them.
    // With no keys both lists end up empty. Clearing a vector keeps its storage, which a refill of
    // similar length can use again.
    english.clear();
    russian.clear();
    // Follows the order of the caller's list and not that of the table. A key given twice yields
    // its texts twice, which keeps the lengths equal.
    for (float key : keys) {
        // One lookup serves both languages, so the two strings added in this pass come from the
        // same entry. Each key starts a new search from the top of the table, so the cost grows
        // with the number of keys times the table's length.
        const Translation* entry = findTranslation(key);
        // A missing key adds an empty string and is not skipped; skipping it would move the later
        // texts one place forward, away from their keys. The text is copied into a std::string, so
        // the caller may change its lists without touching the table.
        english.emplace_back(entry ? entry->english : "");
        // Has to add exactly one string as well, also for a missing key, or the Russian list would
        // fall out of step with the English one.
        russian.emplace_back(entry ? entry->russian : "");
    }
}
