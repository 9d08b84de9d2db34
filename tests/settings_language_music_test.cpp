/*
 * Checks the language, font, music, sound, full screen, reset and colour symbol settings by
 * pressing the real buttons of loaded scenes and reading the labels, sprites, players and stored
 * values they change. A setting lives in two places, a static such as TextFont::language or
 * TurnMusic::musicOn and a key in the store, and several tests check both. Stored values are
 * written before makeGame so that the new game starts from them. A button that needs another scene
 * only asks for it; the test reads the request and loads the scene itself with open.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/Levels.h"
#include "flow/Pause_Menu.h"
#include "flow_game.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/view/DisplayMode.h"
#include "settings/ColourSymbols.h"
#include "settings/LangSettings.h"
#include "settings/Music.h"
#include "settings/TextFont.h"
#include "settings/Translater.h"
#include "settings/TranslationTable.h"
#include "settings/TurnMusic.h"
#include "state/Load.h"

namespace {

class Settings : public FlowGame {
  protected:
    void press(const std::string& path) { component<tint::Button>(path).press(); }
    void open(int index) {
        ASSERT_TRUE(load(index));
        frames(1);
    }
    // The music players are looked up by tag because the tests follow them from scene to scene. A
    // missing tag throws with its name, which fails the test instead of dereferencing null.
    tint::SoundPlayer& source(const char* tag) {
        tint::SceneObject* o = world().firstTagged(tag);
        if (!o) throw std::runtime_error(std::string("no object tagged ") + tag);
        return *o->find<tint::SoundPlayer>();
    }
    // A label with a translater on it, made after the scene; its first frame writes the text.
    tint::Text& translated(float key) {
        auto& o = world().createObject("Probe");
        auto& label = o.add<tint::Text>();
        // Start values that show whether the translater wrote anything: a label still reading
        // "editor" at size 40 was left alone.
        label.text = "editor";
        label.fontSize = 40;
        auto translater = std::make_unique<Translater>();
        translater->tx = &label;
        translater->Whatkey = key;
        // The key and label are set before the component is handed over, so it is complete once
        // the object owns it. The returned label belongs to the object too and must not outlive
        // it.
        o.add(std::move(translater));
        return label;
    }
};

TEST_F(Settings, TranslatersWriteTheTextAndSizeOfTheLanguageInForce) {
    makeGame();
    open(5);
    struct Case {
        float key;
        int language;
        const char* text;
        int size;
    };
    // Key 2 changes both text and size, key 18 changes the text and stays at 40. Keys 8.25 and 0,
    // and language 3, must leave the label as it was.
    const Case cases[] = {
        {2, 1, "You win", 150}, {2, 2, "Ты выиграл", 120}, {18, 1, "Best quality", 40},
        {18, 2, "Шакал", 40},   {8.25f, 1, "editor", 40},  {0, 2, "editor", 40},
        {2, 3, "editor", 40},
    };
    for (const Case& c : cases) {
        TextFont::language = c.language;
        // Each case gets a new label because the text is written on the translater's first frame;
        // changing the language later would not test the same step.
        tint::Text& label = translated(c.key);
        frames(1);
        EXPECT_EQ(label.text, c.text) << c.key << " in " << c.language;
        EXPECT_EQ(label.fontSize, c.size) << c.key << " in " << c.language;
    }
}

// A key missing from the table would leave its label in the editor's English whatever the language.
TEST_F(Settings, EveryTranslatedLabelOfTheScenesHasItsKeyInTheTable) {
    addLevel(9);
    makeGame();
    for (int index : {0, 1, 2, 5, 9}) {
        ASSERT_TRUE(load(index));
        int labels = 0;
        for (auto& o : world().objects())
            if (auto* translater = o->find<Translater>()) {
                ++labels;
                // EXPECT rather than ASSERT, so one run lists all the labels whose key is missing,
                // in this scene and the later ones.
                EXPECT_NE(findTranslation(translater->Whatkey), nullptr)
                    << "scene " << index << ", " << o->name() << ": key " << translater->Whatkey;
                EXPECT_TRUE(translater->tx) << "scene " << index << ", " << o->name();
            }
        // Without this a scene in which no translater is found would pass with nothing checked.
        EXPECT_GT(labels, 0) << "scene " << index;
    }
}

TEST_F(Settings, LabelsTakeTheFontOfTheirLanguageAndALanguageThreeChangesNothing) {
    makeGame();
    open(5);
    for (int language : {1, 2, 3}) {
        TextFont::language = language;
        auto& o = world().createObject("Label");
        auto& label = o.add<tint::Text>();
        label.font = "editor font";
        // No frame is run after this line, so the font has to be chosen while the component is
        // being added. The label must therefore exist, with its own font, beforehand.
        o.add<TextFont>();
        EXPECT_EQ(label.font, language == 1   ? "DejaVuSans-Bold"
                              : language == 2 ? "DejaVuSansCondensed-Bold"
                                              : "editor font");
    }
}

TEST_F(Settings, ANewInstallationShowsRussianWithTheRussianFont) {
    // Nothing is written to the store first, so the language seen here is the default and not a
    // stored choice.
    makeGame();
    open(5);
    EXPECT_EQ(textAt("Canvas/Title"), "Настройки");
    EXPECT_EQ(component<tint::Text>("Canvas/Title").font, "DejaVuSansCondensed-Bold");
    EXPECT_EQ(textAt("Canvas/JoystickRow/Label"), "Размер джойстика");
    EXPECT_EQ(textAt("Canvas/LanguageRow/Language/Label"), "RU");
}

TEST_F(Settings, TheStartMenuShowsTheStoredLanguageAndAnUnknownOneFallsBackToRussian) {
    writeStore({{"first", 1}, {"reset", 1}, {"language", 1}});
    makeGame();
    open(0);
    EXPECT_EQ(textAt("Canvas/Language/Label"), "EN");
    EXPECT_EQ(textAt("Canvas/Shop/Caption"), "Shop");

    game.reset();
    // Language 3 has no texts. The start menu must turn it into 2, and the level opened afterwards
    // must follow the corrected value.
    writeStore({{"first", 1}, {"reset", 1}, {"language", 3}});
    addLevel(9);
    makeGame();
    open(0);
    EXPECT_EQ(TextFont::language, 2);
    EXPECT_EQ(textAt("Canvas/Language/Label"), "RU");
    open(9);
    EXPECT_EQ(textAt("Canvas/LevelCaption"), "Уровень 1");
    component<Pause_Menu>("Main Camera").PauseOn();
    frames(1);  // a panel's title is written when the panel first shows
    EXPECT_EQ(textAt("Canvas/Pause/Title"), "Пауза");
}

TEST_F(Settings, TheSettingsLanguageButtonSwitchesStoresAndRedrawsEveryLabel) {
    writeStore({{"first", 1}, {"reset", 1}});
    makeGame();
    open(5);
    press("Canvas/LanguageRow/Language");
    EXPECT_EQ(TextFont::language, 1);
    EXPECT_EQ(prefs().getInt("language"), 1);
    // The button asks for the scene it is already on: labels are written when they first run, so
    // loading the screen again is what redraws them.
    EXPECT_EQ(requestedIndex(), 5);
    open(5);
    EXPECT_EQ(textAt("Canvas/Title"), "Settings");
    EXPECT_EQ(textAt("Canvas/MusicRow/Label"), "Music");
    EXPECT_EQ(component<tint::Text>("Canvas/MusicRow/Label").font, "DejaVuSans-Bold");
    EXPECT_EQ(textAt("Canvas/LanguageRow/Language/Label"), "EN");
}

// The menu track in menus, the game track in levels, one object of each however often the start
// scene is loaded; with music off nothing plays anywhere, and switched on again both come back.
TEST_F(Settings, MusicFollowsTheScenesAndTheMusicButton) {
    writeStore({{"first", 1}, {"reset", 1}});
    addLevel(9);
    makeGame();
    // The start scene comes first because the later scenes rely on the two music objects being
    // there already.
    open(0);
    EXPECT_TRUE(source("Menu Music").isPlaying());
    EXPECT_FALSE(source("Game Music").enabled());
    open(9);
    EXPECT_FALSE(source("Menu Music").enabled());
    EXPECT_TRUE(source("Game Music").isPlaying());
    EXPECT_EQ(source("Game Music").volume, 1);
    // The start scene is loaded twice more, and there must still be one object for each tag; a
    // second player would sound over the first.
    for (int reload = 0; reload < 2; ++reload) open(0);
    EXPECT_EQ(world().allTagged("Game Music").size(), 1u);
    EXPECT_EQ(world().allTagged("Menu Music").size(), 1u);
    EXPECT_TRUE(source("Menu Music").isPlaying());
    EXPECT_FALSE(source("Game Music").isPlaying());

    open(5);
    press("Canvas/MusicRow/Music");
    EXPECT_EQ(TurnMusic::musicOn, 0);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(prefs().getInt("musicOn", -1), 0);
    EXPECT_EQ(component<tint::Image>("Canvas/MusicRow/Music").sprite.name, "switch_off");
    EXPECT_FALSE(source("Menu Music").isPlaying());
    EXPECT_FALSE(source("Game Music").isPlaying());
    // Entering a level normally starts the game track, so this checks that a scene change does not
    // override the switch.
    open(9);
    EXPECT_FALSE(source("Menu Music").isPlaying());
    EXPECT_FALSE(source("Game Music").isPlaying());

    open(5);
    press("Canvas/MusicRow/Music");
    EXPECT_EQ(prefs().getInt("musicOn", -1), 1);
    EXPECT_EQ(component<tint::Image>("Canvas/MusicRow/Music").sprite.name, "switch_on");
    EXPECT_TRUE(source("Menu Music").isPlaying());
    // Enabled and playing are separate states: switching music on in a menu enables the game track
    // but leaves it silent, while the menu track plays at once.
    EXPECT_TRUE(source("Game Music").enabled());
    EXPECT_FALSE(source("Game Music").isPlaying());
    open(9);  // left on but stopped by the button, the game music still starts in the level
    EXPECT_TRUE(source("Game Music").isPlaying());
    EXPECT_FALSE(source("Menu Music").isPlaying());
}

TEST_F(Settings, TheSoundButtonFlipsAndStoresEachTimeAndSilencesEffects) {
    writeStore({{"first", 1}, {"reset", 1}});
    addLevel(9);
    makeGame();
    open(5);
    press("Canvas/SoundRow/Sound");
    EXPECT_EQ(prefs().getInt("soundOn", -1), 0);
    EXPECT_EQ(component<tint::Image>("Canvas/SoundRow/Sound").sprite.name, "switch_off");
    open(9);
    // The win sound is asked for directly, without winning the level, so its silence is due to the
    // sound setting alone.
    component<Pause_Menu>("Main Camera").winSound();
    EXPECT_FALSE(component<tint::SoundPlayer>("Main Camera/WinSound").isPlaying());
    open(5);
    press("Canvas/SoundRow/Sound");
    EXPECT_EQ(TurnMusic::soundOn, 1);
    EXPECT_EQ(prefs().getInt("soundOn", -1), 1);
    EXPECT_EQ(component<tint::Image>("Canvas/SoundRow/Sound").sprite.name, "switch_on");
}

TEST_F(Settings, TheFullScreenSwitchAsksTheWindowAndShowsTheState) {
    makeGame();
    open(5);
    auto* display = world().service<tint::DisplayMode>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(component<tint::Image>("Canvas/FullscreenRow/Fullscreen/Check").sprite.name, "switch_off");
    press("Canvas/FullscreenRow/Fullscreen/Check");
    EXPECT_TRUE(display->fullscreen());
    // The switch changes the state and also leaves a request for the window. An empty optional
    // would mean that nothing was asked, so the comparison needs a present value of true.
    EXPECT_EQ(display->takeRequest(), std::optional<bool>(true));
    EXPECT_EQ(component<tint::Image>("Canvas/FullscreenRow/Fullscreen/Check").sprite.name, "switch_on");
}

// Progress goes, the settings stay, and the game starts again as on its first run.
TEST_F(Settings, ResetProgressAsksFirstThenClearsOnlyProgress) {
    // The first five keys are progress and must go; the other five are settings and must stay. All
    // have values set here, so a key that is wrongly kept or wrongly cleared can be noticed.
    writeStore({{"first", 1},
                {"reset", 1},
                {"level", 50},
                {"skin3", 1},
                {"mins", 12.0},
                {"language", 1},
                {"musicOn", 0},
                {"sizeX", 1.2},
                {"sizeY", 1.2},
                {"colourSymbols", 1}});
    makeGame();
    open(5);
    EXPECT_FALSE(activeAt("Canvas/Confirm"));
    press("Canvas/Reset");
    EXPECT_TRUE(activeAt("Canvas/Confirm"));
    // Refusing must close the question and leave the stored level at 50; only the second round,
    // answered with Yes, clears anything.
    press("Canvas/Confirm/No");
    EXPECT_FALSE(activeAt("Canvas/Confirm"));
    EXPECT_EQ(prefs().getInt("level"), 50);
    press("Canvas/Reset");
    press("Canvas/Confirm/Yes");
    EXPECT_EQ(requestedIndex(), 0);
    for (const char* gone : {"level", "skin3", "mins", "first", "reset"})
        EXPECT_FALSE(prefs().hasKey(gone)) << gone;
    EXPECT_EQ(prefs().getInt("language"), 1);
    EXPECT_EQ(prefs().getInt("musicOn", -1), 0);
    EXPECT_FLOAT_EQ(prefs().getFloat("sizeX"), 1.2f);
    EXPECT_EQ(prefs().getInt("colourSymbols"), 1);
    // The values in memory must match the store as well: the level returns to 1 without a restart,
    // while language and music keep their settings.
    EXPECT_EQ(Levels::level, 1);
    EXPECT_EQ(TextFont::language, 1);
    EXPECT_EQ(TurnMusic::musicOn, 0);
    LogCapture log;  // the build list here has no training scene
    open(0);
    EXPECT_EQ(Load::firstTime, 1);  // the loader took the first run's way to the training
    EXPECT_EQ(prefs().getInt("first"), 1);
}

// The colour symbols have their switch on the settings screen too: it shows the state, switches at
// once and is stored.
TEST_F(Settings, TheColourSymbolsSwitchShowsSwitchesAndStores) {
    makeGame();
    open(5);
    // Looks the image up anew on each call, so the checks before and after the press each read the
    // current sprite.
    auto sprite = [&] { return component<tint::Image>("Canvas/SymbolsRow/Symbols/Check").sprite.name; };
    EXPECT_EQ(ColourSymbols::on, 0);
    EXPECT_EQ(sprite(), "switch_off");
    press("Canvas/SymbolsRow/Symbols/Check");
    EXPECT_EQ(ColourSymbols::on, 1);
    EXPECT_EQ(prefs().getInt("colourSymbols"), 1);
    EXPECT_EQ(sprite(), "switch_on");
    // No language is stored in this test, so the label appears in the default Russian.
    EXPECT_EQ(textAt("Canvas/SymbolsRow/Label"), "Символы цветов");
}

}  // namespace
