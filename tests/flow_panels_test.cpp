/*
 * Drives the panels of a level scene, the menu buttons, the skin badge and the goal box in a
 * headless game, mostly by calling Pause_Menu directly and now and then through keys or an input
 * script. Much of the state is static: mode, language, frontier, skins and advert counters. Tests
 * therefore make the game first, set those fields, and load the scene again where it reads them at
 * its start. Tests that go round a table of cases with startLevel drop the game and take the added
 * scene off the build list before the next round.
 */
#include "ads/AdsManager.h"
#include "flow/Aim.h"
#include "flow/AimStart.h"
#include "flow/GoalDisplay.h"
#include "flow/LevelChooser.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserSkides.h"
#include "flow/LevelShow.h"
#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "flow/Pause.h"
#include "flow/Pause_Menu.h"
#include "flow_game.h"
#include "objects/Exit.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/OperationCall.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/view/SpriteDisplay.h"
#include "settings/TextFont.h"
#include "skins/ShopQuest.h"
#include "skins/SkinShopChoose.h"
#include "state/Load.h"

namespace {

class Panels : public FlowGame {
  protected:
    // Fetched on each call, because a reload replaces the camera and its component with it.
    Pause_Menu& menu() { return component<Pause_Menu>("Main Camera"); }
    // A level scene started and past its first frame.
    void startLevel(int index, const std::string& base = "level_base") {
        // Adds an entry to the build list, so a test that calls this in a loop must remove the
        // entry again. The frame at the end lets the scene's first-frame work, such as hiding its
        // panels, happen before the test looks.
        addLevel(index, base);
        makeGame();
        ASSERT_TRUE(load(index));
        frames(1);
    }
};

}  // namespace

TEST_F(Panels, LevelPanelsStartHiddenWhateverTheMode) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        startLevel(57);
        Levels::gamamode = mode;
        // The mode is set after the first load, so the level is loaded again to start under it.
        ASSERT_TRUE(load(57));
        frames(1);
        for (const char* panel : {"Canvas/Pause", "Canvas/Win", "Canvas/WinNext", "Canvas/Lose"})
            EXPECT_FALSE(activeAt(panel)) << panel;
        EXPECT_TRUE(activeAt("Canvas/PauseButton"));
        EXPECT_TRUE(activeAt("Canvas/Joystick"));
        game.reset();
        // Takes off the entry that startLevel added; otherwise the next round would list scene 57
        // twice.
        buildList["scenes"].erase(buildList["scenes"].size() - 1);
    }
}

TEST_F(Panels, ALevelFileRunByItsPathHidesThePanelsLikeARunByIndex) {
    addLevel(57);
    makeGame();
    ASSERT_TRUE(game->loadSceneFile(assets / "levels/57.level"));
    // A scene loaded by path has no place in the build list and reports a negative index. Code
    // that decides by index alone would take it for something other than a level.
    ASSERT_LT(world().scenes().activeIndex(), 0);
    frames(1);
    for (const char* panel : {"Canvas/Pause", "Canvas/Win", "Canvas/WinNext", "Canvas/Lose"})
        EXPECT_FALSE(activeAt(panel)) << panel;
    // Shows that the panel was found as well as hidden: Win can still open it.
    menu().Win();
    EXPECT_TRUE(activeAt("Canvas/Win"));
    EXPECT_EQ(textAt("Canvas/LevelCaption"), LevelShow::levelCaption(57));  // from the file's name
}

TEST_F(Panels, ASceneBelowNineGetsNoPanels) {
    addLevel(8);
    makeGame();
    ASSERT_TRUE(load(8));
    frames(1);
    EXPECT_TRUE(activeAt("Canvas/Win"));  // never found, so never hidden
    // With no panels found, both calls must get by without them and still stop time.
    menu().Lose();
    menu().Win();
    EXPECT_EQ(world().time().gameSpeed(), 0);
}

TEST_F(Panels, PauseStopsTimeExceptInMissions) {
    struct Case {
        int mode;
        float scaleWhilePaused;
    };
    // Mode 999 is missions, where the game speed stays at 1 and the clock runs on behind the
    // panel. Closing the panel gives speed 1 in the three modes.
    for (Case c : {Case{0, 0.f}, Case{2, 0.f}, Case{999, 1.f}}) {
        SCOPED_TRACE(c.mode);
        startLevel(60);
        Levels::gamamode = c.mode;
        menu().PauseOn();
        EXPECT_TRUE(activeAt("Canvas/Pause"));
        EXPECT_EQ(world().time().gameSpeed(), c.scaleWhilePaused);
        menu().PauseOf();
        EXPECT_FALSE(activeAt("Canvas/Pause"));
        EXPECT_EQ(world().time().gameSpeed(), 1);
        game.reset();
        buildList["scenes"].erase(buildList["scenes"].size() - 1);
    }
}

TEST_F(Panels, EscapeOpensAndClosesThePausePanel) {
    startLevel(60);
    world().input().pressKey(tint::Key::Escape);
    frames(1);
    EXPECT_TRUE(activeAt("Canvas/Pause"));
    EXPECT_EQ(world().time().gameSpeed(), 0);
    world().input().pressKey(tint::Key::Escape);
    frames(1);
    EXPECT_FALSE(activeAt("Canvas/Pause"));
    EXPECT_EQ(world().time().gameSpeed(), 1);
    // Over a win panel it does not resume, which would unfreeze the game behind it: it takes the
    // panel's way home, as back does on every screen.
    menu().Win();
    // Remembered so that the check can ask just for another scene, whichever one the panel's way
    // home leads to.
    int level = world().scenes().activeIndex();
    world().input().pressKey(tint::Key::Escape);
    frames(1);
    EXPECT_FALSE(activeAt("Canvas/Pause"));
    EXPECT_NE(world().scenes().activeIndex(), level);
}

TEST_F(Panels, PauseButtonOpensThePanel) {
    startLevel(60);
    // Goes through the button on the canvas instead of calling PauseOn, so the button's link to
    // the menu is tested too.
    auto script = tint::InputScript::parse("0 press PauseButton\n", "script");
    game->run(1, &script);
    EXPECT_TRUE(activeAt("Canvas/Pause"));
    EXPECT_EQ(world().time().gameSpeed(), 0);
}

TEST_F(Panels, WinPanelsFreezeTimeAndShowTheStage) {
    struct Case {
        int language;
        const char* label;
    };
    for (Case c : {Case{1, "Stage 3"}, Case{2, "Этап 3"}}) {
        startLevel(60);
        TextFont::language = c.language;
        MissionsPlay::etap = 3;
        Levels::gamamode = 1;
        // Loads the level again so that it starts with the language, stage and mode set above.
        ASSERT_TRUE(load(60));
        frames(1);
        // Made after the load, so that the label belongs to the scene under test; the menu writes
        // the stage into it when WinWin runs.
        tint::Text& label = world().createObject("Stage").add<tint::Text>();
        menu().etapText = &label;
        menu().WinWin();
        EXPECT_TRUE(activeAt("Canvas/WinNext"));
        EXPECT_EQ(world().time().gameSpeed(), 0);
        EXPECT_EQ(label.text, c.label);
        // Called while the win panel is still up: the lose panel opens regardless.
        menu().Lose();
        EXPECT_TRUE(activeAt("Canvas/Lose"));
        game.reset();
        buildList["scenes"].erase(buildList["scenes"].size() - 1);
    }
}

TEST_F(Panels, TheWinPanelSaysTheTimeAndHowNearTheNextSkinIs) {
    struct Case {
        int language, level, skin2;
        const char* summary;
    };
    // 12.5 s played; at frontier 40 with skin 2 already won the next level skin is skin 3 at 60.
    const Case cases[] = {{1, 12, 0, "Time 0:12\nNext skin «Barbel»: 12/20"},
                          {2, 40, 1, "Время 0:12\nСледующий скин «Раненый»: 40/60"},
                          {1, 160, 1, "Time 0:12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        startLevel(60);
        TextFont::language = c.language;
        Levels::level = c.level;
        // One value fills both of the first two skins. With 0 the next skin is the one at level
        // 20, hence 12/20; with 1 the next is the one at 60, hence 40/60.
        SkinShopChoose::skin1 = SkinShopChoose::skin2 = c.skin2;
        // Only the frontier of 160 gets the other five, which leaves no skin to win and so no
        // second line in the summary.
        SkinShopChoose::skin3 = SkinShopChoose::skin4 = SkinShopChoose::skin5 = SkinShopChoose::skin6 =
            SkinShopChoose::skin7 = c.level >= 160 ? 1 : 0;
        ASSERT_TRUE(load(60));
        std::string& summary = component<tint::Text>("Canvas/Win/Summary").text;
        // A string keeps its buffer as long as the new text fits its capacity. The same address
        // after Win therefore shows that the room reserved beforehand was enough, even for the
        // Russian text with its two-byte letters.
        const char* roomMadeAtBuild = summary.data();
        // 750 frames are 12.5 s, and the summary drops the half second: 0:12.
        frames(750);
        menu().Win();
        EXPECT_EQ(summary, c.summary);
        EXPECT_EQ(summary.data(), roomMadeAtBuild);  // written in play without the heap
        game.reset();
        buildList["scenes"].erase(buildList["scenes"].size() - 1);
    }
}

TEST_F(Panels, LanguageButtonTogglesAndStores) {
    startLevel(60);
    tint::Text& label = world().createObject("Lang").add<tint::Text>();
    // The label is handed to the menu directly; it shows the language just switched to, RU for 2
    // and EN for 1.
    menu().lang = &label;
    TextFont::language = 1;
    menu().Language();
    EXPECT_EQ(label.text, "RU");
    EXPECT_EQ(prefs().getInt("language"), 2);
    menu().Language();
    EXPECT_EQ(label.text, "EN");
    EXPECT_EQ(prefs().getInt("language"), 1);
    // The switch goes only between 1 and 2, so any other value leaves the label as it was.
    TextFont::language = 3;  // neither: nothing changes
    menu().Language();
    EXPECT_EQ(label.text, "EN");
}

TEST_F(Panels, LanguageChoiceRoutesToTheStart) {
    startLevel(60);
    menu().English();
    EXPECT_EQ(TextFont::language, 1);
    EXPECT_EQ(Load::firstTime, 1);
    EXPECT_EQ(prefs().getInt("first"), 1);
    EXPECT_EQ(prefs().getInt("language"), 1);
    // No frame has run since the call, so the scene is asked for but not yet loaded.
    EXPECT_EQ(requestedIndex(), 0);
}

TEST_F(Panels, SceneButtonsResetTheRunFlagsAndTime) {
    startLevel(60);
    struct Case {
        const char* what;
        void (Pause_Menu::*op)(int);
        bool clearsBanner, hidesGuide;
    };
    // The buttons differ in which flags they reset: MenuInfo keeps the banner flag, so the banner
    // does not come again, and MenuSpec leaves AdsManager::visible alone.
    const Case cases[] = {{"Menu", &Pause_Menu::Menu, true, true},
                          {"MenuMenu", &Pause_Menu::MenuMenu, true, true},
                          {"MenuInfo", &Pause_Menu::MenuInfo, false, true},
                          {"MenuSpec", &Pause_Menu::MenuSpec, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the flags and the speed at the opposite of what a reset gives, so that each case
        // proves its own writes and not those of the case before.
        AimStart::firstTime = 1;
        AdsManager::visible = 1;
        world().time().setGameSpeed(0);
        (menu().*c.op)(5);
        EXPECT_EQ(requestedIndex(), 5);
        EXPECT_EQ(world().time().gameSpeed(), 1);
        EXPECT_EQ(AimStart::firstTime, c.clearsBanner ? 0 : 1);
        EXPECT_EQ(AdsManager::visible, c.hidesGuide ? 0 : 1);
    }
    menu().NextLevel();
    // The next level is the active index plus one. Running no frame keeps scene 60 active, so the
    // retry below still belongs to it.
    EXPECT_EQ(requestedIndex(), 61);
    AdsManager::deathAd = 4;
    menu().ResetScene();
    // A retry adds one to this count, here from 4 to 5.
    EXPECT_EQ(AdsManager::deathAd, 5);
    frames(1);
    // The frame carries out the reload, which was asked for last, and not the move to 61.
    EXPECT_EQ(world().scenes().activeIndex(), 60);
}

TEST_F(Panels, AdvertButtonsDoNothingWithoutAnAdvertManagerBehindThem) {
    startLevel(60);
    menu().Ad();
    menu().AdForSkin();
    menu().RewardedAd();
    menu().SkinAd1();
    // The calls return without a manager, yet the choice of what the advert was for is still left
    // in these two fields.
    EXPECT_EQ(AdsManager::ForSkin, 1);
    EXPECT_EQ(ShopQuest::WhatAd, 1);
}

// With Check 1 the panel controller counts newly unlocked skins once and shows them on the badge.
TEST_F(Panels, SkinCheckRaisesTheBadgeOncePerSkin) {
    makeGame();
    // Builds a fresh menu for each check. The object is inactive while the component is added and
    // its fields are filled in, because the count happens when it starts; activating it then runs
    // that start at once, and the badge can be read without a frame.
    auto check = [&] {
        auto& o = world().createObject("Menu");
        auto& badge = world().createObject("Badge");
        auto& count = world().createObject("Count").add<tint::Text>();
        o.setActive(false);
        auto& m = o.add<Pause_Menu>();
        m.Check = 1;
        m.circle = &badge;
        m.text = &count;
        o.setActive(true);
        return std::pair{badge.activeFlag(), count.text};
    };
    Levels::level = 45;
    // A frontier of 45 is past the skins at 20 and 40 but short of the one at 60, so two are new.
    EXPECT_EQ(check(), (std::pair{true, std::string("2")}));
    EXPECT_EQ(SkinShopChoose::skin1, 1);
    EXPECT_EQ(SkinShopChoose::skin2, 1);
    // The skins are already marked as won, so a second check adds nothing and the count stays at
    // 2.
    EXPECT_EQ(check(), (std::pair{true, std::string("2")}));
    ShopQuest::mins = 600;
    // Marks the three skins before it as won, so that the 600 minutes add exactly one, skin103,
    // and the count goes from 2 to 3.
    SkinShopChoose::skin100 = SkinShopChoose::skin101 = SkinShopChoose::skin102 = 1;
    EXPECT_EQ(check(), (std::pair{true, std::string("3")}));
    EXPECT_EQ(SkinShopChoose::skin103, 1);
    ShopQuest::AdsWatched1 = 3;
    EXPECT_EQ(check().second, "4");
    EXPECT_EQ(SkinShopChoose::skin301, 1);
    // With the count set back to 0 and no new skin the badge is hidden, even though the skins stay
    // won.
    Pause_Menu::indicator = 0;
    EXPECT_EQ(check().first, false);
}

TEST_F(Panels, StartMenuBadgeFollowsTheStoredCount) {
    writeStore({{"first", 1}, {"reset", 1}, {"indicator", 0}});
    makeGame();
    ASSERT_TRUE(load(0));
    EXPECT_FALSE(activeAt("Canvas/Shop/Badge"));
    // The same store with frontier 21, just past the first skin at 20: the menu counts it at its
    // start and shows the badge with 1.
    writeStore({{"first", 1}, {"reset", 1}, {"indicator", 0}, {"level", 21}});
    makeGame();
    ASSERT_TRUE(load(0));
    EXPECT_TRUE(activeAt("Canvas/Shop/Badge"));
    EXPECT_EQ(textAt("Canvas/Shop/Badge/Count"), "1");
}

TEST_F(Panels, HarderReplayFlagIsClearedOnlyAtAnOpenFrontier) {
    struct Case {
        int scene, classic, expected;
    };
    // Both conditions are needed. Scene 172 with classic frontier 21 gives 0; one step less on the
    // frontier, or scene 170 instead, gives 1.
    const Case cases[] = {{172, 21, 0}, {172, 20, 1}, {170, 21, 1}};
    for (const Case& c : cases) {
        // Joins both numbers into one for the failure message: scene 172 at frontier 21 reads
        // 172021.
        SCOPED_TRACE(c.scene * 1000 + c.classic);
        addLevel(c.scene, "level_harder");
        makeGame();
        Levels::gamamode = 1;
        LevelChooserHarder1::LevelHarder1 = 4;
        Levels::level = c.classic;
        // Neither result is 7, so a value of 0 or 1 afterwards shows that the scene's start wrote
        // it.
        LevelChooser::mode = 7;
        ASSERT_TRUE(load(c.scene));
        frames(1);
        EXPECT_EQ(LevelChooser::mode, c.expected);
        game.reset();
        buildList["scenes"].erase(buildList["scenes"].size() - 1);
    }
}

TEST_F(Panels, PlayTimeCountsScaledSecondsIntoMinutes) {
    startLevel(60);
    ShopQuest::Time = 59.99f;
    ShopQuest::mins = 2;
    // One frame takes 59.99 to about 60.007, which fills the minute. The seconds then start again
    // at exactly 0; the small rest is dropped, not carried over.
    frames(1);
    EXPECT_FLOAT_EQ(ShopQuest::mins, 3);
    EXPECT_FLOAT_EQ(ShopQuest::Time, 0);
    EXPECT_FLOAT_EQ(prefs().getFloat("mins"), 3);
    frames(60);
    EXPECT_NEAR(ShopQuest::Time, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(prefs().getFloat("time"), ShopQuest::Time);
    // At speed 0 the scaled frame time is 0, so time spent behind a panel that stops the game does
    // not count.
    world().time().setGameSpeed(0);
    float before = ShopQuest::Time;
    frames(30);
    EXPECT_FLOAT_EQ(ShopQuest::Time, before);
}

// `Pause` makes its picture opaque and keeps its hue: the level's pause panel, and a sprite's material.
TEST_F(Panels, PauseMakesItsPictureOpaqueOnceItShows) {
    addLevel(60);
    makeGame();
    ASSERT_TRUE(load(60));
    tint::Image& panel = component<tint::Image>("Canvas/Pause");
    ASSERT_NE(find("Canvas/Pause")->find<Pause>(), nullptr);
    // Set before the first frame, while the panel has not been shown, so the change to an opaque
    // picture can only come from the component.
    panel.color = {0.5f, 0.6f, 0.7f, 0.25f};
    auto& sprite = world().createObject("Dimmer");
    auto& renderer = sprite.add<tint::SpriteDisplay>();
    renderer.color = {1, 1, 1, 0.5f};
    renderer.materialColor = {0.2f, 0.4f, 0.6f, 0.1f};
    sprite.add<Pause>();
    frames(1);
    // Only the alpha goes to 1; red, green and blue stay as set. The active sprite is done in its
    // first frame, while the hidden panel waits until PauseOn shows it.
    EXPECT_EQ(renderer.materialColor, (tint::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(renderer.color.a, 0.5f);  // the sprite's own tint is not the material
    menu().PauseOn();
    frames(1);
    EXPECT_EQ(panel.color, (tint::Color{0.5f, 0.6f, 0.7f, 1}));
}

// Calls into classes that other parts of the game supply go by name: they reach the target when it
// is there (first active carrier in the scene) and do nothing when it is not.
TEST_F(Panels, CallsByNameReachPresentTargetsOnly) {
    startLevel(60);
    // Makes an object with a page counter that can be called by name; the counter is the only
    // thing such a call changes here, so it shows whether the call arrived.
    auto pages = [&](const char* name, bool active) -> LevelChooserSkides& {
        auto& o = world().createObject(name);
        o.setActive(active);
        auto& skides = o.add<LevelChooserSkides>();
        skides.WhatMode = 2;  // no pages to show, only the counter moves
        return skides;
    };
    LevelChooserSkides& shown = pages("Shown", true);
    EXPECT_TRUE(tint::callOperation(find("Shown"), "LevelChooserSkides", "PlusSlide", 0));
    EXPECT_EQ(shown.WhatSlide, 1);
    // An empty class name matches whichever component offers the operation.
    EXPECT_TRUE(tint::callOperation(find("Shown"), "", "MinusSlide", 0));  // the first that has it
    EXPECT_EQ(shown.WhatSlide, 0);
    // The result is false when the operation, the class or the object is missing, so a caller can
    // go on without checking first.
    EXPECT_FALSE(tint::callOperation(find("Shown"), "LevelChooserSkides", "NoSuchOperation", 0));
    EXPECT_FALSE(tint::callOperation(find("Shown"), "Translater", "Change", 0));
    EXPECT_FALSE(tint::callOperation(find("Shown"), "NoSuchClass", "Change", 0));
    EXPECT_FALSE(tint::callOperation(nullptr, "LevelChooserSkides", "PlusSlide", 0));
    menu().Language();
    // The switch works although no object is there to receive the change of language; it goes from
    // 2 to 1.
    EXPECT_EQ(TextFont::language, 1);

    // Back to a menu stops the game music when there is one, and asks the menu music to play.
    auto& gameMusic = world().createObject("Game Music");
    gameMusic.setTag("Game Music");
    auto& music = gameMusic.add<tint::SoundPlayer>();
    // The player needs a clip and must really be playing, or the stop below would prove nothing.
    music.clip = {"win"};
    music.play();
    ASSERT_TRUE(music.isPlaying());
    // Carries only the tag and no component, so the request to play finds no target and must pass
    // without harm.
    world().createObject("Menu Music").setTag("Menu Music");
    menu().Menu(0);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(requestedIndex(), 0);
}

TEST_F(Panels, PanelsDimTheLevelBehindThemWhileUp) {
    startLevel(60);
    EXPECT_FALSE(activeAt("Canvas/Dim"));
    struct Case {
        const char* panel;
        void (Pause_Menu::*open)();
    };
    // A null entry marks a panel that is switched on directly instead of through the menu.
    const Case cases[] = {{"Canvas/Pause", &Pause_Menu::PauseOn},
                          {"Canvas/Win", &Pause_Menu::Win},
                          {"Canvas/WinNext", nullptr},  // classic play has no win-with-next panel to call
                          {"Canvas/Lose", &Pause_Menu::Lose}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        if (c.open)
            (menu().*c.open)();
        else
            find(c.panel)->setActive(true);
        // Win and Lose stop time, so this also shows that the dimming follows the panels when the
        // game speed is 0.
        frames(1);
        EXPECT_TRUE(activeAt("Canvas/Dim"));
        // Closed by hand and not through the menu: the dimming depends on whether a panel is
        // showing, not on which call closed it.
        find(c.panel)->setActive(false);
        frames(1);
        EXPECT_FALSE(activeAt("Canvas/Dim"));
    }
    // Drawn over the level's HUD and under every panel: the canvas draws its children in order.
    const auto& children = find("Canvas")->children();
    // Gives the position among the canvas's children, or their number when the name is absent. A
    // missing Dim would then pass the two greater-than checks but fail the last one, which wants
    // it below the panels.
    auto at = [&](const std::string& name) {
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->name() == name) return i;
        return children.size();
    };
    EXPECT_GT(at("Dim"), at("Joystick"));
    EXPECT_GT(at("Dim"), at("PauseButton"));
    for (const char* panel : {"Pause", "Win", "WinNext", "Lose"}) EXPECT_LT(at("Dim"), at(panel)) << panel;
}

TEST_F(Panels, EveryPanelButtonSaysWhatItDoesInTheLanguageInForce) {
    struct Word {
        const char* path;
        const char* english;
        const char* russian;
    };
    const Word words[] = {{"Canvas/Pause/Resume/Caption", "Resume", "Продолжить"},
                          {"Canvas/Pause/Restart/Caption", "Restart", "Заново"},
                          {"Canvas/Pause/SkinAdvert/Caption", "Skin", "Скин"},
                          {"Canvas/Win/Next/Caption", "Next", "Дальше"},
                          {"Canvas/WinNext/Home/Caption", "Home", "Домой"},
                          {"Canvas/Lose/LevelMenu/Caption", "Levels", "Уровни"}};
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        startLevel(60);
        TextFont::language = language;
        // Loads the level again so that it starts in the language just set.
        ASSERT_TRUE(load(60));
        frames(1);
        for (const char* panel : {"Canvas/Pause", "Canvas/Win", "Canvas/WinNext", "Canvas/Lose"})
            find(panel)->setActive(true);
        frames(1);  // labels are written when they first show
        for (const Word& w : words)
            EXPECT_EQ(textAt(w.path), language == 1 ? w.english : w.russian) << w.path;
        for (const char* panel : {"Canvas/Pause", "Canvas/Win", "Canvas/WinNext", "Canvas/Lose"})
            for (tint::SceneObject* b : find(panel)->children()) {
                // Looks only at direct children that are buttons; pictures and plain texts on the
                // panel need no caption.
                if (!b->find<tint::Button>()) continue;
                bool worded = false;
                for (tint::SceneObject* child : b->children())
                    if (auto* t = child->find<tint::Text>(); t && !t->text.empty()) worded = true;
                EXPECT_TRUE(worded) << panel << "/" << b->name() << " is an icon without a word";
            }
        game.reset();
        buildList["scenes"].erase(buildList["scenes"].size() - 1);
    }
}

// The goal box follows the exit as it comes and goes (deactivated, back, removed), and the pink
// monster where there is no exit; the keys still closed count down.
TEST_F(Panels, GoalDisplayFollowsTheExitAndTheMonster) {
    // No level is loaded: the goal box, the exit and the monster are made by hand, so the box is
    // tested without a scene's other objects.
    makeGame();
    auto& hud = world().createObject("Goal");
    auto& image = hud.add<tint::Image>();
    auto& text = hud.add<tint::Text>();
    auto& goal = hud.add<GoalDisplay>();
    goal.icon = &image;
    goal.count = &text;
    goal.keyIcon.name = "key";
    goal.exitIcon.name = "exit";
    goal.monsterIcon.name = "monster";
    auto& exit = world().createObject("Exit");
    exit.setTag("Green Exit");
    world().createObject("Monster").setTag("PinkMonster");
    // Both are static and may hold values from an earlier test, so they are set before the first
    // frame.
    Aim::WhatMode = 0;
    Exit::keycount = 0;
    // Runs one frame first, so that the box has seen the change made just before the call.
    auto shown = [&] {
        frames(1);
        return std::pair{image.sprite.name, text.text};
    };
    // With no keys left the exit is open: its icon and a tick. Two keys give the key icon and × 2
    // instead.
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"exit", "✓"}));
    Exit::keycount = 2;
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"key", "× 2"}));
    exit.setActive(false);
    // An inactive exit counts as none, so the monster becomes the goal and the key count
    // disappears, although keycount is still 2.
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"monster", ""}));
    exit.setActive(true);
    Exit::keycount = 1;
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"key", "× 1"}));
    // The exit is recognised by its tag, so changing the tag of an active object is enough to lose
    // it, and the tag of another exit colour brings it back.
    exit.setTag("Wall");
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"monster", ""}));
    exit.setTag("Red Exit");
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"key", "× 1"}));
    world().remove(exit);
    frames(1);  // the removal takes effect
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"monster", ""}));
}
