#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "flow/Training.h"
#include "objects/Force.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "settings/TextFont.h"
#include "steering.h"

using tint::HeadlessGame;

namespace {

std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The training scene of the shipped game, with a language already chosen (0: none yet).
class TrainingScene {
  public:
    explicit TrainingScene(int language) : game({}) {
        if (language != 0) {
            game.world().prefs().setInt("first", 1);
            game.world().prefs().setInt("language", language);
            TextFont::language = language;
        }
        game.world().scenes().load(3);
        game.run(2);
    }

    tint::SceneObject* find(const std::string& path) { return game.world().findByPath(path); }
    bool active(const std::string& path) {
        tint::SceneObject* o = find(path);
        return o && o->activeInTree();
    }
    std::string text(const std::string& path) { return find(path)->find<tint::Text>()->text; }
    std::string sentence() { return text("Canvas/Dialogue/Sentence"); }
    std::string name() { return text("Canvas/Dialogue/Name"); }
    void press(const std::string& path) {
        tint::SceneObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        o->find<tint::Button>()->press();
    }
    Training& talk() { return *find("Main Camera")->find<Training>(); }

    // Steers the joystick to the centre of each cell of the route in turn (the 19x9 grid), until the
    // win panel is up or the frames run out.
    bool steer(const std::vector<std::pair<int, int>>& route, int maxFrames) {
        std::size_t next = 0;
        for (int frame = 0; frame < maxFrames && !active("Canvas/Win"); ++frame) {
            tint::Vec2 deflection{};
            if (tint::SceneObject* character = game.world().firstTagged("Player")) {
                auto to = [&] {
                    tint::Vec2 c{static_cast<float>(route[next].first - 9),
                                 static_cast<float>(4 - route[next].second)};
                    return c - character->transform().position().xy();
                };
                tint::Vec2 d = to();
                if (std::sqrt(d.dot(d)) < 0.2f && next + 1 < route.size()) d = (++next, to());
                float distance = std::sqrt(d.dot(d));
                if (distance > 1e-4f) deflection = d * (std::min(1.0f, 0.3f + distance) / distance);
            }
            steerOneFrame(game, deflection);
        }
        return active("Canvas/Win");
    }

    HeadlessGame game;
};

// Key first, then down to the green door and through it to the red exit.
const std::vector<std::pair<int, int>> kRouteToTheExit = {
    {1, 1}, {8, 1}, {8, 3}, {1, 3}, {1, 5}, {10, 5}, {10, 1}, {17, 1}, {17, 3}, {12, 3}, {12, 5}, {17, 5}};

}  // namespace

// A new installation: the start scene sends it to the training, which asks for the language first;
// the choice is stored and the training starts again in it. The dialogue pages through every
// sentence (the arrow at the pause button only on sentence 3), then the player rolls over the key,
// through the green door to the red exit, and the win panel leads on to classic level 1.
TEST(Training, ANewInstallationChoosesItsLanguageTalksAndPlaysOnToLevelOne) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        TrainingScene s(0);
        ASSERT_TRUE(s.game.loadScene(0));
        s.game.run(2);
        ASSERT_EQ(s.game.world().scenes().activeIndex(), 3);
        EXPECT_TRUE(s.active("Canvas/LanguageChoice"));
        EXPECT_FALSE(s.active("Canvas/Dialogue"));
        EXPECT_EQ(s.game.world().time().gameSpeed(), 0);
        s.press(language == 1 ? "Canvas/LanguageChoice/English" : "Canvas/LanguageChoice/Russian");
        s.game.run(2);
        ASSERT_EQ(s.game.world().scenes().activeIndex(), 3);
        EXPECT_EQ(s.game.world().prefs().getInt("language"), language);
        EXPECT_EQ(s.game.world().prefs().getInt("first"), 1);
        EXPECT_FALSE(s.active("Canvas/LanguageChoice"));
        EXPECT_EQ(s.game.world().time().gameSpeed(), 1);

        Training& talk = s.talk();
        const auto& sentences = language == 1 ? talk.textEng : talk.textRu;
        const auto& names = language == 1 ? talk.NameEng : talk.NameRu;
        ASSERT_EQ(talk.finalSent + 1, static_cast<int>(sentences.size()));
        for (int i = 0; i <= talk.finalSent; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(s.active("Canvas/Dialogue"));
            EXPECT_FALSE(names[i].empty());
            EXPECT_EQ(s.name(), names[i]);
            s.press("Canvas/Dialogue/Sentence");
            EXPECT_FALSE(sentences[i].empty());
            EXPECT_EQ(s.sentence(), sentences[i]);
            EXPECT_EQ(s.active("Canvas/PauseArrow"), i == 3);
            EXPECT_EQ(s.active("Canvas/PauseGlow"), i == 3);
            EXPECT_FALSE(s.active("Canvas/GoalHint"));
            s.press("Canvas/Dialogue/Next");
            s.game.run(1);
        }
        EXPECT_FALSE(s.active("Canvas/Dialogue"));
        EXPECT_TRUE(s.active("Canvas/GoalHint"));
        EXPECT_EQ(s.game.world().prefs().getInt("whatText1"), talk.next);

        ASSERT_TRUE(s.steer(kRouteToTheExit, 60 * 60));
        EXPECT_EQ(Force::color, 1.0f);
        EXPECT_EQ(Levels::level, 1);
        EXPECT_EQ(LevelChooser::mode, 1);
        s.press("Canvas/Win/Next");
        s.game.run(2);
        EXPECT_EQ(s.game.world().scenes().activeIndex(), 9);
        EXPECT_EQ(LevelChooser::mode, 0);
    }
}

// One character a frame, whole Cyrillic letters, standing still while the game is frozen.
TEST(Training, TypesOneCharacterAFrameAndStandsStillWhileFrozen) {
    TrainingScene s(2);
    const std::string whole = s.talk().textRu[0];
    std::string typed = s.sentence();
    ASSERT_FALSE(typed.empty());
    for (int frame = 0; frame < 5; ++frame) {
        s.game.run(1);
        std::string now = s.sentence();
        EXPECT_EQ(characters(now), characters(typed) + 1);
        EXPECT_EQ(whole.compare(0, now.size(), now), 0);
        typed = now;
    }
    s.game.world().time().setGameSpeed(0);
    s.game.run(10);
    EXPECT_EQ(s.sentence(), typed);
    s.game.world().time().setGameSpeed(1);
    s.game.run(1);
    EXPECT_EQ(characters(s.sentence()), characters(typed) + 1);
}

// The next button stops the sentence where it is and types the next on an empty line; a tap on the
// sentence shows it whole at once, and a second tap changes nothing.
TEST(Training, PressingMidSentenceAndTappingTheSentence) {
    TrainingScene s(1);
    Training& talk = s.talk();
    s.game.run(3);
    ASSERT_LT(s.sentence().size(), talk.textEng[0].size());
    s.press("Canvas/Dialogue/Next");
    EXPECT_EQ(talk.WhatSent, 1);
    EXPECT_EQ(s.sentence(), talk.textEng[1].substr(0, 1));
    EXPECT_EQ(s.name(), talk.NameEng[1]);
    s.game.run(2);
    s.press("Canvas/Dialogue/Sentence");
    EXPECT_EQ(s.sentence(), talk.textEng[1]);
    s.game.run(5);
    s.press("Canvas/Dialogue/Sentence");
    EXPECT_EQ(s.sentence(), talk.textEng[1]);
}

// A language other than 1 or 2 (an edited store) shows no name and types nothing.
TEST(Training, ALanguageOtherThanEnglishOrRussianTypesNothing) {
    TrainingScene s(3);
    EXPECT_FALSE(s.active("Canvas/LanguageChoice"));
    ASSERT_TRUE(s.active("Canvas/Dialogue"));
    s.game.run(5);
    s.press("Canvas/Dialogue/Next");
    s.game.run(5);
    EXPECT_EQ(s.sentence(), "");
    EXPECT_EQ(s.name(), "");
}

// A loss in the training opens its own lose panel; the restart goes straight to play, since the
// dialogue was heard to its end.
TEST(Training, ALossOffersARestartWithoutTheDialogueAgain) {
    TrainingScene s(1);
    for (int i = 0; i <= s.talk().finalSent; ++i) s.press("Canvas/Dialogue/Next");
    s.find("Player")->find<Player>()->Death();
    s.game.run(40);
    ASSERT_TRUE(s.active("Canvas/Lose"));
    EXPECT_EQ(s.game.world().time().gameSpeed(), 0);
    s.press("Canvas/Lose/Restart");
    s.game.run(3);
    EXPECT_FALSE(s.active("Canvas/Lose"));
    EXPECT_FALSE(s.active("Canvas/Dialogue"));
    EXPECT_TRUE(s.active("Canvas/GoalHint"));
    EXPECT_EQ(s.game.world().time().gameSpeed(), 1);
}

TEST(Training, PauseButtonAndEscapeUseTheTrainingPanel) {
    TrainingScene s(1);
    ASSERT_EQ(s.game.world().scenes().activeIndex(), 3);
    auto script = tint::InputScript::parse("2 press PauseButton\n4 key escape\n", "pause");
    s.game.run(1, &script);
    EXPECT_TRUE(s.active("Canvas/Pause"));
    EXPECT_EQ(s.game.world().time().gameSpeed(), 0);
    s.game.run(2, &script);
    EXPECT_FALSE(s.active("Canvas/Pause"));
    EXPECT_EQ(s.game.world().time().gameSpeed(), 1);
}
