/*
 * Plays the shipped game from scene to scene and checks where buttons lead and what the screen,
 * the statics and the stored preferences say afterwards. start must come first in a test: it
 * creates the game the other helpers use, seeds its progress and waits until the start menu takes
 * input. press and run then drive the game through input scripts, while requestFrom calls a button
 * directly and only reports the scene it asks for. Progress is compared in several places at once,
 * such as Levels::level, the "level" preference and the captions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "platform/core/Ref.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "settings/TextFont.h"

using tint::HeadlessGame;
using tint::InputScript;

namespace {

// The shipped game (build list, scenes, levels) from the start scene, past the first run, with
// buttons pressed by name as a player would.
class Journey : public ::testing::Test {
  protected:
    // Both frontiers are stored before scene 0 loads, so the game meets them as saved progress. A
    // frontier is the first level not yet won: 12 means that 1 to 11 are won.
    void start(int level = 1, int harder1 = 1) {
        game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
        game->prefs().setInt("first", 1);
        game->prefs().setInt("reset", 1);
        game->prefs().setInt("level", level);
        game->prefs().setInt("levelHarder1", harder1);
        ASSERT_TRUE(game->loadScene(0));
        run(1);
        run(72);  // the start menu ignores touches for its first 1.2 s of a run
    }
    // Runs `frames` frames with a script whose frame numbers count from now.
    void run(int frames, const std::string& script = "") {
        // Each line's leading number is raised by the frames already run and the rest is kept as
        // it is: after 73 frames "0 press Play" becomes "73 press Play". An empty script yields no
        // lines, so the frames pass without input.
        std::string shifted;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            int at = 0;
            std::string rest;
            words >> at;
            std::getline(words, rest);
            shifted += std::to_string(at + game->framesRun()) + rest + "\n";
        }
        InputScript input = InputScript::parse(shifted, "journey");
        game->run(frames, &input);
    }
    // The press, then the frame in which a scene it loads has its first frame.
    void press(const std::string& path) { run(2, "0 press " + path); }
    int scene() { return game->world().scenes().activeIndex(); }
    bool shown(const std::string& path) {
        tint::SceneObject* o = game->world().findByPath(path);
        return o && o->activeInTree();
    }
    std::string look(const std::string& path) {
        tint::SceneObject* o = game->world().findByPath(path);
        auto* image = o ? o->find<tint::Image>() : nullptr;
        return image ? image->sprite.name : "<no image at " + path + ">";
    }
    std::string textAt(const std::string& path) {
        tint::SceneObject* o = game->world().findByPath(path);
        auto* t = o ? o->find<tint::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    // Presses a button without running a frame, so the scene it asks for can be read off.
    std::optional<int> requestFrom(const std::string& path) {
        // The result has three forms: -1 for a path without a button, nullopt for a press that
        // asks for no scene, as on a locked level, and otherwise the scene index. Taking the
        // request keeps the game in the present menu, so a test can try several buttons in a row.
        tint::SceneObject* o = game->world().findByPath(path);
        if (!o || !o->find<tint::Button>()) return -1;
        o->find<tint::Button>()->press();
        auto r = game->world().scenes().takeRequest();
        if (!r) return std::nullopt;
        return r->index;
    }

    // Whatever the level's layout: the character is set down on each key, then on the exit.
    void winByVisitingEveryKeyThenTheExit() {
        tint::World& w = game->world();
        // The player is looked up anew for each move and keeps its own z, so only x and y change.
        // The frames that follow give the game time to notice the contact.
        auto moveTo = [&](tint::SceneObject* target, int frames) {
            tint::SceneObject* player = w.firstTagged("Player");
            ASSERT_TRUE(player && target);
            tint::Vec3 at = target->transform().position();
            at.z = player->transform().position().z;
            player->transform().setPosition(at);
            run(frames);
        };
        // The keys are collected before the first move, so the loop does not depend on what taking
        // a key does to the tag lookup. A level without keys goes straight to the exit, where the
        // longer wait of 45 frames lets the win panel appear.
        std::vector<tint::Ref<tint::SceneObject>> keys;
        for (tint::SceneObject* key : w.allTagged("Key")) keys.emplace_back(key);
        for (auto& key : keys) moveTo(key.get(), 5);
        moveTo(w.firstTagged("White Image Exit"), 45);
    }

    std::unique_ptr<HeadlessGame> game;
};

}  // namespace

TEST_F(Journey, PlayWinsLevelOneAndTheNextButtonLeadsToLevelTwo) {
    start();
    ASSERT_EQ(scene(), 0);
    EXPECT_EQ(textAt("Canvas/Progress"), "Уровни 1/160");
    press("Play");
    // Classic levels lie in the build list from scene 9 on, so level n is scene n + 8: level 1 is
    // 9 and level 2 is 10.
    ASSERT_EQ(scene(), 9);
    EXPECT_EQ(textAt("Canvas/LevelCaption"), "Уровень 1");
    winByVisitingEveryKeyThenTheExit();
    ASSERT_TRUE(shown("Canvas/Win"));
    // The win stops game time and stores the new frontier at once, before the Next button is
    // pressed.
    EXPECT_EQ(game->world().time().gameSpeed(), 0);
    EXPECT_EQ(Levels::level, 2);
    EXPECT_EQ(game->prefs().getInt("level"), 2);
    EXPECT_EQ(textAt("Canvas/Win/NextCaption"), "Уровень 2");
    press("Canvas/Win/Next");
    ASSERT_EQ(scene(), 10);
    EXPECT_FALSE(shown("Canvas/Win"));
    // The win left the speed at 0, so the next level must set it back to 1 or it would open
    // frozen.
    EXPECT_EQ(game->world().time().gameSpeed(), 1);
    // Back home: the menu counts the new frontier.
    press("PauseButton");
    ASSERT_TRUE(shown("Canvas/Pause"));
    press("Canvas/Pause/Home");
    ASSERT_EQ(scene(), 0);
    EXPECT_EQ(textAt("Canvas/Progress"), "Уровни 2/160");
}

TEST_F(Journey, EscapeOpensAndClosesThePausePanelOfALevel) {
    start();
    press("Play");
    ASSERT_EQ(scene(), 9);
    // One frame is enough here, unlike in press, because the key loads no scene.
    run(1, "0 key escape");
    EXPECT_TRUE(shown("Canvas/Pause"));
    EXPECT_EQ(game->world().time().gameSpeed(), 0);
    run(1, "0 key escape");
    EXPECT_FALSE(shown("Canvas/Pause"));
    EXPECT_EQ(game->world().time().gameSpeed(), 1);
}

TEST_F(Journey, ClassicMenuPagesAndButtons) {
    // With the frontier at 12, level 11 counts as completed, 12 as current and 13 as locked.
    start(12);
    press("LevelMenu");
    ASSERT_EQ(scene(), 1);
    EXPECT_EQ(textAt("Canvas/Progress"), "Уровни 12/160");
    EXPECT_TRUE(shown("Canvas/Pages/Page1"));
    EXPECT_EQ(look("Canvas/Pages/Page1/Level 11"), "level_completed");
    EXPECT_EQ(look("Canvas/Pages/Page1/Level 12"), "level_current");
    EXPECT_EQ(look("Canvas/Pages/Page1/Level 13"), "level_locked");
    // Previous on the first page wraps to the ninth. The two Next presses then go 9 to 1 to 2, and
    // the last Previous returns to page 1, which holds the buttons tried below.
    press("Canvas/Previous");
    EXPECT_TRUE(shown("Canvas/Pages/Page9"));
    EXPECT_FALSE(shown("Canvas/Pages/Page1"));
    press("Canvas/Next");
    press("Canvas/Next");
    EXPECT_TRUE(shown("Canvas/Pages/Page2"));
    press("Canvas/Previous");
    EXPECT_EQ(requestFrom("Canvas/Pages/Page1/Level 13"), std::nullopt);  // locked
    press("Canvas/Pages/Page1/Level 5");
    EXPECT_EQ(scene(), 13);
    EXPECT_EQ(LevelChooser::mode, 1);  // a replay
}

TEST_F(Journey, HarderMenuOpensOneLevelPerFiveClassicLevels) {
    // Two limits apply. Ten classic wins open 10 / 5 = 2 levels in each series, but a series also
    // stops at its own frontier: series 1 is at 2, so its level 2 is current, while series 2 is
    // still at 1, so its level 2 stays locked.
    start(11, 2);  // classic 1-10 won: harder level 2 of each series is open
    press("HarderMenu");
    ASSERT_EQ(scene(), 2);
    const std::string one = "Canvas/Series1/Pages/Page1/", two = "Canvas/Series2/Pages/Page1/";
    EXPECT_EQ(look(one + "Level 1"), "level_harder_completed");
    EXPECT_EQ(look(one + "Level 2"), "level_harder_current");
    EXPECT_EQ(look(one + "Level 3"), "level_harder_locked");
    EXPECT_EQ(look(two + "Level 1"), "level_harder_current");
    EXPECT_EQ(look(two + "Level 2"), "level_harder_locked");
    EXPECT_EQ(requestFrom(one + "Level 3"), std::nullopt);
    EXPECT_EQ(requestFrom(two + "Level 2"), std::nullopt);
    // Locked presses must leave the mode alone; only a press that starts a level sets it to the
    // number of the series.
    EXPECT_EQ(Levels::gamamode, 0);
    // Series 1 level n is scene 168 + n and series 2 level n is scene 195 + n, giving 170 and 196.
    EXPECT_EQ(requestFrom(one + "Level 2"), 170);
    EXPECT_EQ(Levels::gamamode, 1);
    EXPECT_EQ(LevelChooser::mode, 0);
    EXPECT_EQ(requestFrom(two + "Level 1"), 196);
    EXPECT_EQ(Levels::gamamode, 2);
    press("Canvas/Series3/Next");
    EXPECT_TRUE(shown("Canvas/Series3/Pages/Page2"));
    EXPECT_TRUE(shown("Canvas/Series1/Pages/Page1"));  // each series pages on its own
}

TEST_F(Journey, MissionsStageLivesAndTheLostMission) {
    start();
    press("Missions");
    run(30);
    ASSERT_TRUE(shown("Canvas/MissionsPanel/Body"));
    press("Canvas/MissionsPanel/Body/Go");
    ASSERT_EQ(game->world().scenes().activeName(), "Mission 1");
    EXPECT_EQ(textAt("Canvas/LevelCaption"), "Этап 1");
    // Pass number lost begins with 4 - lost lives: the first shows three icons, the second two and
    // the third one.
    for (int lost = 1; lost <= 3; ++lost) {
        SCOPED_TRACE(lost);
        EXPECT_TRUE(shown("Canvas/Life1"));
        EXPECT_EQ(shown("Canvas/Life2"), lost <= 2);
        EXPECT_EQ(shown("Canvas/Life3"), lost <= 1);
        EXPECT_FALSE(shown("MissionCanvas/FullLose"));
        // Read before the death, so the strict comparison below shows that time was still taken
        // off during the 40 frames after it.
        float clock = game->prefs().getFloat("timeLeft");
        game->world().firstTagged("Player")->find<Player>()->Death();
        run(40);
        EXPECT_EQ(MissionsPlay::lifes, 3 - lost);
        EXPECT_EQ(game->prefs().getInt("lives"), 3 - lost);
        EXPECT_LT(game->prefs().getFloat("timeLeft"), clock);  // the clock goes on
        // No life is left after the third loss, so the mission goes on from the FullLose panel and
        // not from Restart.
        if (lost == 3) break;
        ASSERT_TRUE(shown("Canvas/Lose"));
        press("Canvas/Lose/Restart");
        ASSERT_EQ(game->world().scenes().activeName(), "Mission 1");
    }
    EXPECT_TRUE(shown("MissionCanvas/FullLose"));
    press("MissionCanvas/FullLose/Again");
    ASSERT_EQ(game->world().scenes().activeName(), "Mission 1");
    EXPECT_EQ(MissionsPlay::lifes, 3);
    EXPECT_TRUE(shown("Canvas/Life3"));
    EXPECT_FALSE(shown("MissionCanvas/FullLose"));
}

// "Again" after the clock ran out: a full clock and three lives, not the old stage's clock.
TEST_F(Journey, AgainAfterATimeOutStartsWithAFullClock) {
    start();
    press("Missions");
    run(30);
    press("Canvas/MissionsPanel/Body/Go");
    // 76 seconds at 60 frames each, one more than the 75 second clock, so the stored time ends
    // below zero.
    run(76 * 60);
    ASSERT_TRUE(shown("MissionCanvas/FullLose"));
    ASSERT_LT(game->prefs().getFloat("timeLeft"), 0.f);
    press("MissionCanvas/FullLose/Again");
    ASSERT_EQ(game->world().scenes().activeName(), "Mission 1");
    // The tolerance covers the two frames that press runs, about 0.03 s.
    EXPECT_NEAR(game->prefs().getFloat("timeLeft"), 75.f, 0.1f);
    EXPECT_EQ(MissionsPlay::lifes, 3);
    // One more second must bring the clock from 75 to 74 without the lost panel coming back.
    run(60);
    EXPECT_FALSE(shown("MissionCanvas/FullLose"));
    EXPECT_NEAR(game->prefs().getFloat("timeLeft"), 74.f, 0.1f);
}

TEST_F(Journey, ALanguageButtonRedrawsTheStartMenu) {
    // 161 is one past the 160 classic levels: all are won, so the menu offers random play instead
    // of a count.
    start(161);
    EXPECT_EQ(Levels::random, 1);  // the menu's Levels runs after the loader and sees the stored frontier
    EXPECT_EQ(textAt("Canvas/Progress"), "Случайный");
    press("Canvas/Language");
    EXPECT_EQ(TextFont::language, 1);
    EXPECT_EQ(textAt("Canvas/Language/Label"), "EN");
    EXPECT_EQ(game->prefs().getInt("language"), 1);
}
