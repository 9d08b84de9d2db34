/*
 * Loads a real level, presses the symbol button on its pause panel and reads which symbol sprite
 * the doors, the exit and the character show. The fixture gives each test a fresh game with the
 * level already running, and one test replaces that game to prove that the setting survives a
 * restart. The final test needs no game and checks how a colour is read from a sprite name.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "objects/ColourMark.h"
#include "objects/Force.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/view/SpriteDisplay.h"
#include "settings/ColourSymbols.h"

using namespace tint;

// Colour symbols on a shipped level: off by default, switched from the pause panel at once and
// stored, a shape per colour on the things that matter and on the character.
namespace {
struct Marks : ::testing::Test {
    // Held by pointer so that a test can destroy the game and start another with different
    // options.
    std::unique_ptr<HeadlessGame> game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});

    void SetUp() override {
        game->prefs().setInt("first", 1);
        ASSERT_TRUE(game->loadScene(21));  // classic level 13: green and red doors, a red exit
        game->run(2);
    }
    // The symbol shown on the first object of this tag ("" while hidden).
    std::string symbolOn(const std::string& tag) {
        SceneObject* o = game->world().firstTagged(tag);
        // Missing objects give a text in angle brackets, never "", so they cannot pass for a
        // hidden symbol.
        if (!o) return "<no " + tag + ">";
        for (SceneObject* c : o->children())
            if (c->name() == "Symbol") {
                auto* d = c->find<SpriteDisplay>();
                return d->enabled() ? d->sprite.name : "";
            }
        return "<no symbol on " + tag + ">";
    }
    void toggle() {
        // The panel is made active before its button is pressed, and it stays active afterwards.
        // Each call flips the setting, so two calls bring it back.
        game->world().findByPath("Canvas/Pause")->setActive(true);
        game->world().findByPath("Canvas/Pause/Symbols")->find<Button>()->press();
        game->run(1);
    }
};
}  // namespace

TEST_F(Marks, OffByDefaultAndOnAtOnceWhenSwitched) {
    EXPECT_EQ(symbolOn("Green Door"), "");
    EXPECT_EQ(symbolOn("Red Door"), "");
    toggle();
    EXPECT_EQ(symbolOn("Green Door"), "symbol_circle");
    EXPECT_EQ(symbolOn("Red Door"), "symbol_triangle");
    EXPECT_EQ(symbolOn("Red Exit"), "symbol_triangle");
    EXPECT_EQ(game->prefs().getInt(ColourSymbols::kStoreKey), 1);
    toggle();
    EXPECT_EQ(symbolOn("Green Door"), "");
    EXPECT_EQ(game->prefs().getInt(ColourSymbols::kStoreKey), 0);
}

TEST_F(Marks, TheCharacterShowsItsOwnColour) {
    toggle();
    const char* shown[] = {"", "symbol_circle", "symbol_triangle"};
    // Colour 0 comes last so that a symbol already on show has to be hidden again.
    for (int colour : {1, 2, 0}) {
        Force::color = static_cast<float>(colour);
        game->run(1);
        EXPECT_EQ(symbolOn("Player"), shown[colour]);
    }
}

TEST_F(Marks, TheStoredSwitchHoldsInTheNextRun) {
    auto dir = std::filesystem::temp_directory_path() / ("tint-marks-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    HeadlessGame::Options options;
    options.prefsFile = dir / "prefs.json";
    for (int run = 0; run < 2; ++run) {
        // The old game is destroyed first; assignment alone would build the new one while the old
        // still used the same file.
        game.reset();
        game = std::make_unique<HeadlessGame>(options);
        game->prefs().setInt("first", 1);
        ASSERT_TRUE(game->loadScene(21));
        game->run(2);
        if (run == 0) {
            toggle();
            game->quit();
        }
    }
    // Only run 0 pressed the button, so the triangle in run 1 comes from the stored setting.
    EXPECT_EQ(symbolOn("Red Door"), "symbol_triangle");
    game.reset();
    std::filesystem::remove_all(dir);
}

TEST(ColourMarkNames, EveryColouredPictureNameHasItsColour) {
    using C = ColourMark::Colour;
    EXPECT_EQ(ColourMark::ofSprite("door_green"), C::Green);
    EXPECT_EQ(ColourMark::ofSprite("exit_red_classic"), C::Red);
    EXPECT_EQ(ColourMark::ofSprite("portal_blue"), C::Blue);
    EXPECT_EQ(ColourMark::ofSprite("book_wall_white"), C::None);
}
