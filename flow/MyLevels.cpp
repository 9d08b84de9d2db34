/*
 * Lists the level files of the user's folder, shows them page by page and runs one as a scene
 * loaded from its file. The list is read into levels_ on the first frame, and show() maps the
 * current page onto the fixed rows. start() leaves the file and its list position in the static
 * playingFile and playingIndex, which outlive the menu component. After the scene change,
 * playing(), won() and playNext() work from these, without an instance of the page.
 */
#include "flow/MyLevels.h"

#include <algorithm>

#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "flow/SceneList.h"
#include "flow/AimStart.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"
#include "settings/TextFont.h"

#include <nlohmann/json.hpp>

TINT_COMPONENT(MyLevels) {
    b.field("rows", &MyLevels::rows)
        .field("counter", &MyLevels::counter)
        .field("folderText", &MyLevels::folderText)
        .field("page", &MyLevels::page)
        .op("Play", &MyLevels::Play)
        .op("PlusPage", &MyLevels::PlusPage)
        .op("MinusPage", &MyLevels::MinusPage);
}

namespace {

[[maybe_unused]] const bool playingRegistered = tint::ClassVariables::instance().add(
    {"MyLevels.playingFile", [] { return nlohmann::json(MyLevels::playingFile); },
     [] { MyLevels::playingFile.clear(); }});
TINT_CLASS_VARIABLE(MyLevels, playingIndex);

const char* inLanguage(const char* english, const char* russian) {
    return TextFont::language == 2 ? russian : english;
}

void write(tint::SceneObject& row, const char* child, const std::string& text) {
    if (tint::SceneObject* o = row.findChild(child))
        if (auto* label = o->find<tint::Text>()) label->text = text;
}

// A problem is shown ahead of any stored win. Only the value 1, the one won() writes, counts as
// won.
std::string status(tint::World& world, const UserLevels::Level& level) {
    if (!level.problem.empty()) return inLanguage("cannot be played: ", "не открывается: ") + level.problem;
    return world.prefs().getInt(level.storeKey) == 1 ? inLanguage("won", "пройден")
                                                     : inLanguage("not won yet", "ещё не пройден");
}

}  // namespace

void MyLevels::onFirstFrame() {
    levels_ = UserLevels::list(UserLevels::folder(), world().assets());
    // At least 1, so that an empty rows list does not divide by zero below. With 5 rows,
    // playingIndex 7 reopens page 1, the second.
    const int perPage = std::max(1, static_cast<int>(rows.size()));
    // Back from an own level, the menu opens on its page.
    if (playingIndex >= 0) page = playingIndex / perPage;
    if (tint::Text* t = folderText.get())
        t->text = std::string(levels_.empty() ? inLanguage("No levels yet. Put .level files in ",
                                                           "Уровней пока нет. Положи файлы .level в ")
                                              : inLanguage("Level files from ", "Файлы уровней из ")) +
                  UserLevels::shown(UserLevels::folder().string(), 80);
    show();
}

void MyLevels::show() {
    const int perPage = std::max(1, static_cast<int>(rows.size()));
    // Rounded up: 11 levels on 5 rows give (11 + 4) / 5 = 3 pages, and an empty folder still has
    // one.
    const int pages = std::max(1, (static_cast<int>(levels_.size()) + perPage - 1) / perPage);
    // Wraps both ways: with 3 pages, -1 becomes 2 and 3 becomes 0. Adding pages is needed because
    // % keeps the sign of a negative page. PlusPage and MinusPage rely on this and step without a
    // check.
    page = (page % pages + pages) % pages;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        tint::SceneObject* row = rows[static_cast<std::size_t>(i)].get();
        if (!row) continue;
        const int index = page * perPage + i;
        const bool used = index < static_cast<int>(levels_.size());
        row->setActive(used);
        if (!used) continue;
        const UserLevels::Level& level = levels_[static_cast<std::size_t>(index)];
        write(*row, "Name", level.shownName);
        write(*row, "Status", status(world(), level));
    }
    if (tint::Text* t = counter.get()) t->text = std::to_string(page + 1) + "/" + std::to_string(pages);
}

void MyLevels::PlusPage() {
    ++page;
    show();
}

void MyLevels::MinusPage() {
    --page;
    show();
}

// `row` counts from 0 within the page: row 2 of page 1 with 5 rows is level 7. Unused rows of the
// last page fail the size test.
void MyLevels::Play(int row) {
    const int index = page * std::max(1, static_cast<int>(rows.size())) + row;
    if (row < 0 || index >= static_cast<int>(levels_.size())) return;
    const UserLevels::Level& level = levels_[static_cast<std::size_t>(index)];
    if (!level.problem.empty()) return;  // its row says why
    start(world(), level, index);
}

// Played as a replay in classic mode: the win panel opens and no series' frontier moves.
void MyLevels::start(tint::World& world, const UserLevels::Level& level, int index) {
    playingFile = level.file.string();
    playingIndex = index;
    LevelChooser::mode = 1;
    Levels::gamamode = Levels::kClassic;
    AimStart::firstTime = 0;
    world.time().setGameSpeed(1);
    world.scenes().loadFile(level.file);
}

// start() and playNext() never empty playingFile, so the active scene must also have no build
// index and be that very file.
bool MyLevels::playing(tint::World& world) {
    const auto& scenes = world.scenes();
    return !playingFile.empty() && scenes.activeIndex() < 0 && scenes.activeFile() == playingFile;
}

void MyLevels::won(tint::World& world) {
    if (!playing(world)) return;
    // The key is made from the file name without its folder.
    tint::StateChanges::changed(world, UserLevels::storeKeyOf(std::filesystem::path(playingFile).filename().string()), 1);
}

// Static, so it reads the folder again instead of using levels_; files with a problem are passed
// over.
void MyLevels::playNext(tint::World& world) {
    std::vector<UserLevels::Level> levels = UserLevels::list(UserLevels::folder(), world.assets());
    for (int i = playingIndex + 1; i < static_cast<int>(levels.size()); ++i)
        if (levels[static_cast<std::size_t>(i)].problem.empty()) {
            start(world, levels[static_cast<std::size_t>(i)], i);
            return;
        }
    world.time().setGameSpeed(1);
    world.scenes().load(SceneList::kMyLevels);
}
