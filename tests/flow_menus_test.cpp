/*
 * Checks the menu scenes against given progress: how level buttons look, which page opens, what
 * the captions say and which scene a press asks for. A test calls makeGame, sets progress or
 * language statics, and then calls openMenu; the order matters because buttons draw their look on
 * the scene's first frame. Tests that need stored preferences call writeStore before makeGame.
 * Presses go straight to the component and run no frame, so requestedIndex can read the wanted
 * scene while the menu is still open.
 */
#include "flow/LevelChooser.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/LevelChooserHarder3.h"
#include "flow/LevelChooserSkides.h"
#include "flow/Levels.h"
#include "flow/MenuMissions.h"
#include "flow_game.h"
#include "platform/core/Pressable.h"
#include "platform/ui/Image.h"
#include "settings/Music.h"
#include "settings/TextFont.h"

namespace {

class Menus : public FlowGame {
  protected:
    // The one frame lets the buttons draw themselves and the pages settle before a test reads
    // them.
    void openMenu(int index) {
        Music::firster = 1;  // past the start menu's first-run touch block, which has tests of its own
        ASSERT_TRUE(load(index));
        frames(1);
    }
    std::string lookOf(const std::string& path) { return component<tint::Image>(path).sprite.name; }
    void press(const std::string& path) {
        // Presses the first component that is a Pressable and returns; reaching the end of the
        // loop means the object has none, which fails the test. What a press changes only in the
        // next frame needs a frames call from the test.
        for (auto& c : find(path)->components())
            if (auto* p = dynamic_cast<tint::Pressable*>(c.get())) return p->press();
        FAIL() << "nothing to press at " << path;
    }
    // A locked button shows its padlock with the small number beside it; the others the big number.
    void expectNumberShownFor(const std::string& button, bool locked) {
        tint::SceneObject* big = find(button + "/Number");
        tint::SceneObject* small = find(button + "/LockedNumber");
        ASSERT_TRUE(big && small) << button;
        EXPECT_EQ(big->activeFlag(), !locked) << button;
        EXPECT_EQ(small->activeFlag(), locked) << button;
    }
    // Returns the zero-based index of every active page, though the objects are named from 1, so
    // Page9 is 8. Comparing with a list of one entry therefore also proves that no second page is
    // showing.
    std::vector<int> activePages(const std::string& pages, int count) {
        std::vector<int> on;
        for (int p = 0; p < count; ++p)
            if (activeAt(pages + "/Page" + std::to_string(p + 1))) on.push_back(p);
        return on;
    }
    // There are 18 buttons to a page: level 18 gives 17 / 18 + 1 = page 1, level 19 gives page 2,
    // and level 160 gives 159 / 18 + 1 = page 9.
    static std::string classicButton(int n) {
        int page = (n - 1) / 18 + 1;
        return "Canvas/Pages/Page" + std::to_string(page) + "/Level " + std::to_string(n);
    }
};

}  // namespace

TEST_F(Menus, ClassicButtonsDrawTheirLookAndStartTheirLevel) {
    makeGame();
    Levels::level = 12;
    openMenu(1);
    struct Case {
        int level;
        const char* look;
        std::optional<int> scene;
        int replay;
    };
    // The frontier is 12, so lower levels are replays (1), 12 itself is a first play (0) and
    // higher ones ask for no scene. An open level n asks for scene n + 8, so 12 gives 20.
    const Case cases[] = {{1, "level_completed", 9, 1},           {5, "level_completed", 13, 1},
                          {11, "level_completed", 19, 1},         {12, "level_current", 20, 0},
                          {13, "level_locked", std::nullopt, -1}, {160, "level_locked", std::nullopt, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Looks are drawn on the first frame, so pages not shown keep theirs too.
        EXPECT_EQ(lookOf(classicButton(c.level)), c.look);
        // Only the shown page's buttons have drawn themselves yet.
        if (activeAt(classicButton(c.level)))
            expectNumberShownFor(classicButton(c.level), std::string(c.look) == "level_locked");
        // Starting a level writes 0 or 1, so a -1 that survives shows that a locked button left
        // the mode untouched. The speed is set to 0 for a like reason: a level that starts must
        // set it back to 1.
        LevelChooser::mode = -1;
        world().time().setGameSpeed(0);
        // Calling the component directly also reaches level 160, whose page is not the one shown.
        component<LevelChooser>(classicButton(c.level)).GoLevel();
        EXPECT_EQ(requestedIndex(), c.scene);
        EXPECT_EQ(LevelChooser::mode, c.replay);
        if (c.scene) {
            EXPECT_EQ(world().time().gameSpeed(), 1);
        }
    }
    EXPECT_EQ(textAt("Canvas/Progress"), "Уровни 12/160");
}

TEST_F(Menus, HarderButtonsOpenOneLevelPerFiveClassicLevels) {
    struct Case {
        const char* what;
        int series, classic, frontier, level;
        const char* look;
        std::optional<int> scene;
        int replay;
    };
    // Level n of a series starts only if classic level 5n is won and n is not past the series' own
    // frontier. Level 2 thus needs the classic frontier at 11, and at 10 it is still locked. The
    // completed look depends on the series' frontier alone: level 3 of series 2 keeps it at
    // classic 5, yet cannot be started because it needs 16. Open levels ask for scene 168 + n, 195
    // + n or 222 + n for series 1, 2 and 3.
    const Case cases[] = {
        {"nothing open at the first launch", 1, 1, 1, 1, "level_harder_locked", std::nullopt, -1},
        {"first level opens once classic 5 is won", 1, 6, 1, 1, "level_harder_current", 169, 0},
        {"second level locked then", 1, 6, 1, 2, "level_harder_locked", std::nullopt, -1},
        {"second level opens once classic 10 is won", 1, 11, 2, 2, "level_harder_current", 170, 0},
        {"but not before", 1, 10, 2, 2, "level_harder_locked", std::nullopt, -1},
        {"won level the classic frontier no longer opens", 2, 5, 4, 3, "level_harder_completed", std::nullopt,
         -1},
        {"won level replayed", 2, 20, 4, 3, "level_harder_completed", 198, 1},
        {"beyond the frontier", 3, 100, 4, 9, "level_harder_locked", std::nullopt, -1},
        {"series 3 frontier", 3, 100, 4, 4, "level_harder_current", 226, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeGame();
        Levels::level = c.classic;
        *(c.series == 1   ? &LevelChooserHarder1::LevelHarder1
          : c.series == 2 ? &LevelChooserHarder2::LevelHarder2
                          : &LevelChooserHarder3::LevelHarder3) = c.frontier;
        openMenu(2);
        // A series has nine buttons to a page, so level 9 is still on page (9 - 1) / 9 + 1 = 1.
        std::string path = "Canvas/Series" + std::to_string(c.series) + "/Pages/Page" +
                           std::to_string((c.level - 1) / 9 + 1) + "/Level " + std::to_string(c.level);
        EXPECT_EQ(lookOf(path), c.look);
        expectNumberShownFor(path, std::string(c.look) == "level_harder_locked");
        // Both values are reset so the checks below can tell a started level, which sets them,
        // from a locked press, which must leave them at -1 and 0.
        LevelChooser::mode = -1;
        Levels::gamamode = 0;
        press(path);
        EXPECT_EQ(requestedIndex(), c.scene);
        EXPECT_EQ(LevelChooser::mode, c.replay);
        EXPECT_EQ(Levels::gamamode, c.scene ? c.series : 0);
    }
}

TEST_F(Menus, PageSwitchersWrapRoundAtBothEnds) {
    makeGame();
    openMenu(1);
    EXPECT_EQ(activePages("Canvas/Pages", 9), std::vector<int>{0});
    struct Step {
        const char* button;
        int page;
    };
    // Pages count from 0 and each step starts where the last one ended: Previous from 0 wraps to
    // 8, and Next from 8 wraps to 0.
    const Step classic[] = {{"Canvas/Previous", 8}, {"Canvas/Next", 0}, {"Canvas/Next", 1},
                            {"Canvas/Next", 2},     {"Canvas/Next", 3}, {"Canvas/Previous", 2}};
    for (const Step& s : classic) {
        press(s.button);
        EXPECT_EQ(activePages("Canvas/Pages", 9), std::vector<int>{s.page}) << s.button;
        // The component's own page number must agree with the page that is shown, as the next
        // press starts from it.
        EXPECT_EQ(component<LevelChooserSkides>("Canvas/Pages").WhatSlide, s.page);
    }
    openMenu(2);
    // The same walk over three pages: 0, 1, 2, round to 0, then back to 2.
    const Step harder[] = {{"Canvas/Series2/Next", 1},
                           {"Canvas/Series2/Next", 2},
                           {"Canvas/Series2/Next", 0},
                           {"Canvas/Series2/Previous", 2}};
    for (const Step& s : harder) {
        press(s.button);
        EXPECT_EQ(activePages("Canvas/Series2/Pages", 3), std::vector<int>{s.page}) << s.button;
    }
    // Series 1 stays on its first page, so the switchers of one series do not move another.
    EXPECT_EQ(activePages("Canvas/Series1/Pages", 3), std::vector<int>{0});
}

TEST_F(Menus, LevelMenusOpenOnTheFrontiersPageAndCountPages) {
    struct Case {
        int classic, harder1, language;
        int classicPage, harderPage;
        const char* counter;
    };
    // Level 42 is on the third page of 18; 161 (all won) is past every button: the last page.
    const Case cases[] = {{1, 1, 1, 0, 0, "Page 1/9"},     {42, 10, 1, 2, 1, "Page 3/9"},
                          {161, 27, 2, 8, 2, "Страница 9/9"}, {18, 9, 1, 0, 0, "Page 1/9"},
                          {19, 1, 3, 1, 0, "2/9"}};
    // The page is (frontier - 1) / 18 for classic levels and (frontier - 1) / 9 for harder ones:
    // 42 gives 2, shown as "Page 3/9", and harder 10 gives 1. The pairs 18 and 19, and 9 and 10,
    // sit on either side of a page break. Language 3 has no words, so the counter is bare.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classic);
        makeGame();
        Levels::level = c.classic;
        LevelChooserHarder1::LevelHarder1 = c.harder1;
        TextFont::language = c.language;
        openMenu(1);
        EXPECT_EQ(activePages("Canvas/Pages", 9), std::vector<int>{c.classicPage});
        EXPECT_EQ(textAt("Canvas/PageCounter"), c.counter);
        openMenu(2);
        EXPECT_EQ(activePages("Canvas/Series1/Pages", 3), std::vector<int>{c.harderPage});
        // Only series 1 was given a frontier, so series 2 must open on its first page in every
        // case.
        EXPECT_EQ(activePages("Canvas/Series2/Pages", 3), std::vector<int>{0});
    }
    // Still in the last case, with language 3 and series 1 on its first page, so Next shows the
    // second of three without a word in front.
    press("Canvas/Series1/Next");
    EXPECT_EQ(textAt("Canvas/Series1/PageCounter"), "2/3");
}

TEST_F(Menus, MenuProgressCaption) {
    struct Case {
        int level, language;
        const char* caption;
    };
    // The counter says what it counts, in the language in force; with no text for the language only the
    // numbers are left.
    const Case cases[] = {{37, 1, "Levels 37/160"},  {37, 2, "Уровни 37/160"}, {161, 1, "Random"},
                          {161, 2, "Случайный"},     {161, 3, "161/160"},      {37, 3, "37/160"},
                          {162, 1, "Levels 162/160"}};
    // Only exactly 161 turns into the random caption; 162 is counted again, and 161 in a language
    // without words stays as numbers.
    for (const Case& c : cases) {
        makeGame();
        Levels::level = c.level;
        TextFont::language = c.language;
        openMenu(1);
        EXPECT_EQ(textAt("Canvas/Progress"), c.caption) << c.level << " " << c.language;
    }
}

TEST_F(Menus, LevelCaptionsInBothLanguagesAndInRandomPlay) {
    // The two levels stand for the two caption forms: scene 57 is classic level 57 - 8 = 49, and
    // scene 170 is level 2 of the first harder series.
    addLevel(57);
    addLevel(170, "level_harder");
    struct Case {
        int scene, mode, language, random;
        const char* level;
        const char* next;
    };
    // Random play replaces only the caption of the next level; the present one keeps its number.
    // Language 3 leaves both captions empty.
    const Case cases[] = {
        {57, 0, 1, 0, "Level 49", "Level 50"},
        {57, 0, 2, 0, "Уровень 49", "Уровень 50"},
        {57, 0, 1, 1, "Level 49", "Random"},
        {57, 0, 2, 1, "Уровень 49", "Случайный"},
        {57, 0, 3, 0, "", ""},
        {170, 1, 1, 0, "Harder I · 2", "Harder I · 3"},
        {170, 1, 2, 0, "Сложнее I · 2", "Сложнее I · 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + std::to_string(c.language) + " " +
                     std::to_string(c.random));
        makeGame();
        Levels::gamamode = c.mode;
        TextFont::language = c.language;
        Levels::random = c.random;
        ASSERT_TRUE(load(c.scene));
        EXPECT_EQ(textAt("Canvas/LevelCaption"), c.level);
        // The next caption sits under Win in the classic level and under WinNext in the harder
        // one.
        EXPECT_EQ(textAt(c.scene == 57 ? "Canvas/Win/NextCaption" : "Canvas/WinNext/NextCaption"), c.next);
    }
}

TEST_F(Menus, MissionsButtonOpensAndClosesThePanel) {
    writeStore({{"first", 1}, {"reset", 1}});
    makeGame();
    openMenu(0);
    EXPECT_FALSE(activeAt("Canvas/MissionsPanel/Body"));
    EXPECT_TRUE(activeAt("Canvas/MenuPlayer"));
    // The same button opens and closes the panel, and MenuPlayer must be hidden exactly while the
    // panel is open. The frame after each press lets the change take effect.
    press("Canvas/Missions");
    frames(1);
    EXPECT_TRUE(activeAt("Canvas/MissionsPanel/Body"));
    EXPECT_FALSE(activeAt("Canvas/MenuPlayer"));
    press("Canvas/Missions");
    frames(1);
    EXPECT_FALSE(activeAt("Canvas/MissionsPanel/Body"));
    EXPECT_TRUE(activeAt("Canvas/MenuPlayer"));
}

TEST_F(Menus, MainMenuButtonsReachEveryMenu) {
    // The stored frontier decides where Play leads: level 4 is scene 4 + 8 = 12.
    writeStore({{"first", 1}, {"reset", 1}, {"level", 4}});
    makeGame();
    struct Case {
        const char* button;
        int scene;
    };
    const Case cases[] = {{"Canvas/Play", 12}, {"Canvas/LevelMenu", 1}, {"Canvas/HarderMenu", 2},
                          {"Canvas/Shop", 4},  {"Canvas/Settings", 5},  {"Canvas/Help", 6}};
    for (const Case& c : cases) {
        // The start menu is loaded again for each button, so no press depends on what the one
        // before it left behind.
        openMenu(0);
        press(c.button);
        EXPECT_EQ(requestedIndex(), c.scene) << c.button;
    }
    for (int menu : {1, 2, 4, 5, 6}) {
        openMenu(menu);
        press("Canvas/Home");
        EXPECT_EQ(requestedIndex(), 0) << menu;
    }
}
