// The player's own levels: listed from the user's folder with their names shown safely, a bad file
// listed with its error, played from the menu without moving any series' frontier, the win kept
// under the level's own key and "next" going on to the next own level, then back to the list.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "flow/Levels.h"
#include "flow/MyLevels.h"
#include "flow/SceneList.h"
#include "levels/UserLevels.h"
#include "solver/Solver.h"
#include "platform/core/SceneObject.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/TempFolder.h"
#include "tests/steering.h"

using namespace tint;

namespace {

// The player, one free cell and the exit stand in a row between walls, so holding right is enough
// to win. The dot needs no legend entry.
const char* kShortLevel = "[grid]\n#####\n#P.E#\n#####\n[legend]\n# = wall  runs\nP = player\nE = exit_white\n";

// Points the game at a temporary data folder with four level files and one text file, and starts
// it on its own preference store. Two of the levels can be played; the other two are there to be
// refused with a message.
class MyLevelsMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the game is made, so that the game finds its own levels in the temporary
        // folder and not in the real user's.
        setenv("XDG_DATA_HOME", data.path().c_str(), 1);
        data.write("tintmaze/levels/a first.level", kShortLevel);
        data.write(std::string("tintmaze/levels/b\x01") + "\xff.level",
                   "[grid]\n#####\n#P.x#\n#####\n[legend]\n# = wall  runs\nP = player\n");
        data.write("tintmaze/levels/c second.level", kShortLevel);
        data.write("tintmaze/levels/notes.txt", "not a level");
        // The base sits on the file's second line, which is the line the expected message gives.
        data.write("tintmaze/levels/d stage.level", std::string("[level]\nbase = level_missions\n") + kShortLevel);
        // Level 12 is the classic frontier; it has to be the same after an own level is won.
        store.write("prefs.json", R"({"first": 1, "reset": 1, "language": 1, "level": 12})");
        HeadlessGame::Options options;
        options.prefsFile = store / "prefs.json";
        game = std::make_unique<HeadlessGame>(options);
    }
    void TearDown() override {
        // The game goes first, while the folder and the variable it works with are still there.
        game.reset();
        unsetenv("XDG_DATA_HOME");
    }
    std::string text(const std::string& path) {
        SceneObject* o = game->world().findByPath(path);
        // A missing object and a hidden one give the same answer, so a row that does not exist and
        // a row left unused read alike.
        return o && o->activeInTree() ? o->find<Text>()->text : "(not shown)";
    }
    void press(const std::string& path) {
        SceneObject* o = game->world().findByPath(path);
        ASSERT_NE(o, nullptr) << path;
        o->find<Button>()->press();
        // Two frames let a scene asked for by the button be loaded and start.
        game->run(2);
    }
    // Holds the joystick right until a win panel is up.
    bool winByGoingRight() {
        // The limit of 600 frames makes a player that never reaches the exit fail the test instead
        // of running on without end.
        for (int frame = 0; frame < 600; ++frame) {
            if (game->world().findByName("Win") || game->world().findByName("WinNext")) return true;
            steerOneFrame(*game, {1, 0});
        }
        return false;
    }

    // Both folders are declared before the game, so they are destroyed after it.
    TempFolder data{"tint-own-levels"};
    TempFolder store{"tint-own-store"};
    std::unique_ptr<HeadlessGame> game;
};

}  // namespace

TEST_F(MyLevelsMenu, ListsPlaysAndKeepsItsOwnProgress) {
    ASSERT_TRUE(game->loadScene(SceneList::kMyLevels));
    game->run(2);
    // Rows follow the file names in order and drop the extension: a, b, c, d.
    EXPECT_EQ(text("Canvas/List/Row1/Name"), "a first");
    EXPECT_EQ(text("Canvas/List/Row1/Status"), "not won yet");
    EXPECT_EQ(text("Canvas/List/Row2/Name"), "b\\x01\\xff");
    EXPECT_NE(text("Canvas/List/Row2/Status").find("cannot be played: b\\x01\\xff.level:3:4: 'x' is not in the [legend]"),
              std::string::npos)
        << text("Canvas/List/Row2/Status");
    EXPECT_EQ(text("Canvas/List/Row3/Name"), "c second");
    EXPECT_EQ(text("Canvas/List/Row4/Status"), "cannot be played: d stage.level:2: an own level plays on base = level_base");
    EXPECT_EQ(text("Canvas/List/Row5/Name"), "(not shown)");  // the .txt is no level
    EXPECT_EQ(text("Canvas/PageCounter"), "1/1");

    press("Canvas/List/Row2");  // the bad one stays on the list
    EXPECT_EQ(game->world().scenes().activeIndex(), SceneList::kMyLevels);

    press("Canvas/List/Row1");
    EXPECT_TRUE(MyLevels::playing(game->world()));
    ASSERT_TRUE(winByGoingRight());
    // Gives the win time to be recorded before the stores are read.
    game->run(40);
    // The frontier is compared both in the running game and in the store, since either could have
    // moved alone.
    EXPECT_EQ(Levels::level, 12);
    EXPECT_EQ(game->prefs().getInt("level"), 12);
    // The win is kept under a key made from the file's name; the level that was not played has no
    // key at all, not a 0.
    EXPECT_EQ(game->prefs().getInt(UserLevels::storeKeyOf("a first.level")), 1);
    EXPECT_FALSE(game->prefs().hasKey(UserLevels::storeKeyOf("c second.level")));

    // Next skips the bad file; after the last own level it is back to the list.
    MyLevels::playNext(game->world());
    game->run(2);
    EXPECT_NE(game->world().scenes().activeFile().string().find("c second.level"), std::string::npos);
    MyLevels::playNext(game->world());
    game->run(2);
    // The file d comes after c but cannot be played, so it is passed over and the list is what
    // remains.
    ASSERT_EQ(game->world().scenes().activeIndex(), SceneList::kMyLevels);
    EXPECT_EQ(text("Canvas/List/Row1/Status"), "won");
    // Opening c and leaving it without a win does not count as winning it.
    EXPECT_EQ(text("Canvas/List/Row3/Status"), "not won yet");
}

TEST(UserLevelNames, ShowValidTextAndEscapeTheRest) {
    EXPECT_EQ(UserLevels::shown("my level"), "my level");
    // The bytes are the UTF-8 form of the expected word, so valid text beyond ASCII passes
    // unchanged.
    EXPECT_EQ(UserLevels::shown("\xd1\x83\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb5\xd0\xbd\xd1\x8c"), "уровень");
    // Line breaks and the escape byte become visible codes, so a file name can neither break a row
    // nor colour a terminal. The rest of the sequence is ordinary text and stays.
    EXPECT_EQ(UserLevels::shown("a\nb\x1b[31m"), "a\\x0ab\\x1b[31m");
    EXPECT_EQ(UserLevels::shown("\xc0\xaf\xed\xa0\x80"), "\\xc0\\xaf\\xed\\xa0\\x80");  // overlong, surrogate
    // The second argument limits the length: ten characters are kept and three dots follow,
    // thirteen in all.
    EXPECT_EQ(UserLevels::shown(std::string(60, 'x'), 10), "xxxxxxxxxx...");
    EXPECT_NE(UserLevels::storeKeyOf("a.level"), UserLevels::storeKeyOf("b.level"));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(UserLevels::storeKeyOf("a.level").rfind("ownLevel.", 0), 0u);
}

// The walk-through's first level, as docs/levels.md prints it, loads and is won by the solver.
TEST(UserLevelNames, TheWalkThroughsFirstLevelIsWinnable) {
    std::ifstream in(std::string(TINT_SOURCE_DIR) + "/docs/levels.md");
    std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Finds the code block by the text just before it, fence included. The spaces are part of the
    // match, so changing the indentation in the document makes the test fail at the next
    // assertion.
    const std::string opening = "first.level`:\n\n   ```\n";
    auto from = doc.find(opening);
    ASSERT_NE(from, std::string::npos);
    from += opening.size();
    auto to = doc.find("   ```", from);
    std::string level;
    // Takes off the three spaces by which the document indents the block, so "   #####" becomes
    // "#####"; a shorter line, such as a blank one, becomes empty. The loop ends when it reaches
    // the line of the closing fence.
    for (std::size_t at = from; at < to;) {
        std::size_t end = doc.find('\n', at);
        std::string line = doc.substr(at, end - at);
        level += (line.size() >= 3 ? line.substr(3) : "") + "\n";
        at = end + 1;
    }
    TempFolder folder("tint-walk-through");
    Solver::Report report = Solver::solve({folder.write("first.level", level), std::nullopt}, {});
    // On failure prints the solver's reason and the extracted level, which tells a bad level from
    // a bad extraction.
    EXPECT_TRUE(report.won) << report.reason << "\n" << level;
}
