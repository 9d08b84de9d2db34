/*
 * Plays the dialogue of level 111 and the help pages, and checks what is on show, how far the text
 * is typed and what is stored. The order is the same throughout: write the store, make the game,
 * load a scene, let frames pass, and only then press buttons by path or read component fields.
 * playLevel111() and openHelp() wrap those steps. A test that needs a fresh store midway calls
 * again(); component references taken before that call belong to the old game and must not be used
 * after it.
 */
#include <string>

#include "flow/Info.h"
#include "flow/Levels.h"
#include "flow/Pause_Menu.h"
#include "flow/Training.h"
#include "flow_game.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "settings/TextFont.h"

namespace {

class Dialogues : public FlowGame {
  protected:
    // A fresh game folder for the next case of a table.
    void again() {
        // gtest runs these two only around a whole test, so they are called by hand here. The
        // build list is emptied in between, or the level added by the case before would still be
        // in it when playLevel111() adds scene 119 again.
        TearDown();
        buildList = {{"scenes", nlohmann::json::array()}};
        SetUp();
    }
    void press(const std::string& path) {
        tint::SceneObject* o = find(path);
        // A failed ASSERT returns from this helper only; the calling test goes on, with the
        // missing path in the message.
        ASSERT_NE(o, nullptr) << path;
        o->find<tint::Button>()->press();
    }

    // Classic level 111 is scene 119; its file asks for the level template with the dialogue.
    void playLevel111(const nlohmann::json& store) {
        // The level and the store are put in place before makeGame(), so that the game comes up
        // with both.
        addLevel(119, "level_talk111", "[grid]\n.P.\n[legend]\nP = player\n");
        writeStore(store);
        makeGame();
        ASSERT_TRUE(load(119));
        frames(2);
    }
    void restartGame() {
        // The old game is destroyed before the new one is made, and the folder is kept, so the new
        // run sees what the old one stored. References into the old game end here.
        game.reset();
        makeGame();
        ASSERT_TRUE(load(119));
        frames(2);
    }
    Training& talk111() { return component<Training>("Dialogue111"); }
    bool dialogueOpen() { return activeAt("Dialogue111/Dialogue"); }

    void openHelp(int language) {
        writeStore({{"first", 1}, {"language", language}});
        makeGame();
        ASSERT_TRUE(load(6));
        frames(2);
    }
    Info& info() { return component<Info>("Canvas"); }
    std::string classicTitle() { return textAt("Canvas/InfoClassic/Title"); }
    std::string classicBody() { return textAt("Canvas/InfoClassic/Body"); }
    std::string violetTitle() { return textAt("Canvas/InfoFiol/Title"); }
    std::string violetBody() { return textAt("Canvas/InfoFiol/Body"); }
    // The picture pages of a set that are on show.
    std::vector<int> picturesShown(const std::string& set, int count) {
        // Collects every visible page and not just the first, so a page left on by mistake shows
        // up next to the right one.
        std::vector<int> on;
        for (int p = 0; p < count; ++p)
            if (activeAt("Canvas/" + set + "/Pictures/Page" + std::to_string(p))) on.push_back(p);
        return on;
    }
};

}  // namespace

// Level 111 opens its dialogue by itself only while it is the frontier and the dialogue was never
// opened: the character waits hidden, and "whatTime" is stored at once.
TEST_F(Dialogues, Level111OpensItsDialogueOnlyOnItsFirstPlayEver) {
    struct Case {
        const char* what;
        nlohmann::json store;
        bool opens;
    } cases[] = {
        {"first play", {{"first", 1}, {"language", 1}, {"level", 111}}, true},
        {"a replay from a later frontier", {{"first", 1}, {"language", 1}, {"level", 112}}, false},
        {"opened in an earlier run", {{"first", 1}, {"language", 1}, {"level", 111}, {"whatTime", 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp() has already prepared the first case. Comparing addresses works because `c` is a
        // reference into the array and not a copy.
        if (&c != &cases[0]) again();
        playLevel111(c.store);
        EXPECT_EQ(dialogueOpen(), c.opens);
        EXPECT_EQ(activeAt("Player"), !c.opens);
        // Where the dialogue stays closed the key must be as the store had it: 0 for the replay,
        // which has no such key, and 1 for the case that brought it along.
        EXPECT_EQ(prefs().getInt("whatTime"), c.opens ? 1 : c.store.value("whatTime", 0));
        if (c.opens) {
            EXPECT_EQ(textAt("Dialogue111/Dialogue/Name"), talk111().NameEng[0]);
            EXPECT_FALSE(textAt("Dialogue111/Dialogue/Sentence").empty());
        }
    }
}

TEST_F(Dialogues, Level111StaysClosedAfterARestartOfTheLevelAndOfTheGame) {
    playLevel111({{"first", 1}, {"language", 2}, {"level", 111}});
    ASSERT_TRUE(dialogueOpen());
    EXPECT_EQ(Training::WhatTime, 1);
    // Reloads the level within the same run; the level number in the store is still 111, so it is
    // whatTime that keeps the dialogue shut.
    component<Pause_Menu>("Main Camera").ResetScene();
    frames(3);
    EXPECT_FALSE(dialogueOpen());
    EXPECT_TRUE(activeAt("Player"));
    restartGame();
    EXPECT_EQ(Training::WhatTime, 1);
    EXPECT_FALSE(dialogueOpen());
    EXPECT_TRUE(activeAt("Player"));
}

// Paged to its end, the dialogue gives the character back and records its end under "whatText1";
// ended through the violet button it records "whatTextFiol" instead and leaves the character hidden.
TEST_F(Dialogues, EndingTheDialogueThroughEitherButton) {
    playLevel111({{"first", 1}, {"language", 1}, {"level", 111}});
    Training& talk = talk111();
    // Sentences run from 0 to finalSent, so finalSent presses reach the last one with the dialogue
    // still open; one more press closes it.
    for (int i = 0; i < talk.finalSent; ++i) press("Dialogue111/Dialogue/Next");
    EXPECT_EQ(talk.WhatSent, talk.finalSent);
    EXPECT_TRUE(dialogueOpen());
    press("Dialogue111/Dialogue/Next");
    EXPECT_FALSE(dialogueOpen());
    EXPECT_TRUE(activeAt("Player"));
    EXPECT_EQ(talk.WhatText, 3);
    EXPECT_EQ(prefs().getInt("whatText1"), 3);
    EXPECT_FALSE(prefs().hasKey("whatTextFiol"));

    // `talk` belongs to the game that ends here, which is why the second half takes its own
    // reference.
    again();
    playLevel111({{"first", 1}, {"language", 1}, {"level", 111}});
    Training& violet = talk111();
    // Back at 1: the 3 from the first half came from its own store and is gone with it.
    EXPECT_EQ(violet.WhatText, 1);
    // The <= makes finalSent + 1 calls, the same number as the loop and the extra press above.
    for (int i = 0; i <= violet.finalSent; ++i) violet.PlusFiol();
    EXPECT_FALSE(dialogueOpen());
    EXPECT_FALSE(activeAt("Player"));
    EXPECT_EQ(violet.WhatTextFiol, 5);
    EXPECT_EQ(prefs().getInt("whatTextFiol"), 5);
    EXPECT_FALSE(prefs().hasKey("whatText1"));
}

TEST_F(Dialogues, HelpPagesWrapAtBothEndsOfEachSet) {
    openHelp(1);
    // The classic set has pages 0 to 7 and the violet one 0 and 1, so the rows cover both ends of
    // each set and some plain steps between.
    struct Case {
        bool violet;
        int from;
        const char* button;
        int to;
    } cases[] = {
        {false, 7, "Next", 0}, {false, 0, "Previous", 7}, {false, 1, "Previous", 0},
        {false, 3, "Next", 4}, {true, 1, "Next", 0},      {true, 0, "Previous", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.violet ? "violet " : "classic ") + std::to_string(c.from) + " " +
                     c.button);
        // Mode 2 is the violet set. The Switch button is pressed in the set now open, and only
        // when the case wants the other one; pressing it regardless would leave the wanted set.
        // The start page is then written straight into the component instead of being paged to.
        if ((info().gamemode() == 2) != c.violet)
            press("Canvas/" + std::string(c.violet ? "InfoClassic" : "InfoFiol") + "/Switch");
        (c.violet ? info().WhatSentFiol : info().WhatSent) = c.from;
        press("Canvas/" + std::string(c.violet ? "InfoFiol/" : "InfoClassic/") + c.button);
        frames(1);
        EXPECT_EQ(c.violet ? info().WhatSentFiol : info().WhatSent, c.to);
        EXPECT_EQ(c.violet ? violetTitle() : classicTitle(),
                  c.violet ? info().NameEngFiol[c.to] : info().NameEng[c.to]);
        // Exactly one picture page may be on, the one that belongs to the new index.
        EXPECT_EQ(picturesShown(c.violet ? "InfoFiol" : "InfoClassic", c.violet ? 2 : 8),
                  std::vector<int>{c.to});
    }
}

// Paging mid-typing types the new page from its start; a tap on the body shows it whole.
TEST_F(Dialogues, HelpPagingMidTypingStartsTheNewPageAfresh) {
    openHelp(2);
    frames(3);
    // These two checks make sure that typing is really under way, neither unstarted nor finished;
    // otherwise the press below would prove nothing.
    ASSERT_FALSE(classicBody().empty());
    ASSERT_LT(classicBody().size(), info().textRu[0].size());
    press("Canvas/InfoClassic/Next");
    // A Cyrillic letter takes two bytes in UTF-8, so one typed letter is substr(0, 2). It is there
    // right after the press, before another frame runs.
    EXPECT_EQ(classicBody(), info().textRu[1].substr(0, 2));  // one Cyrillic letter
    press("Canvas/InfoClassic/Body");
    EXPECT_EQ(classicBody(), info().textRu[1]);
}

TEST_F(Dialogues, SwitchingHelpSetsKeepsEachSetsPage) {
    openHelp(1);
    // Three presses lead from page 0 to page 3, the page that the classic set must still be on
    // after the visit to the violet one.
    for (int i = 0; i < 3; ++i) press("Canvas/InfoClassic/Next");
    press("Canvas/InfoClassic/Switch");
    EXPECT_TRUE(activeAt("Canvas/InfoFiol"));
    EXPECT_TRUE(activeAt("Canvas/FoneFiol"));
    EXPECT_FALSE(activeAt("Canvas/InfoClassic"));
    EXPECT_FALSE(activeAt("Canvas/FoneClassic"));
    EXPECT_EQ(violetTitle(), info().NameEngFiol[0]);
    press("Canvas/InfoFiol/Next");
    frames(5);
    press("Canvas/InfoFiol/Switch");
    EXPECT_TRUE(activeAt("Canvas/InfoClassic"));
    EXPECT_FALSE(activeAt("Canvas/FoneFiol"));
    EXPECT_EQ(info().WhatSent, 3);
    EXPECT_EQ(classicTitle(), info().NameEng[3]);
    // Coming back keeps the page but types its text afresh; an English letter is one byte, hence
    // substr(0, 1). The set just left has its body emptied.
    EXPECT_EQ(classicBody(), info().textEng[3].substr(0, 1));
    EXPECT_EQ(violetBody(), "");
    press("Canvas/InfoClassic/Switch");
    EXPECT_EQ(info().WhatSentFiol, 1);
    EXPECT_EQ(violetTitle(), info().NameEngFiol[1]);
}

// The scene names its sentences and speakers by key; the table has every one in both languages.
TEST_F(Dialogues, Level111HasEverySentenceAndNameInBothLanguages) {
    // Level 112 keeps the dialogue closed, which does not matter here: the lists are filled
    // whether or not it opens.
    playLevel111({{"first", 1}, {"language", 1}, {"level", 112}});
    const Training& talk = talk111();
    for (const auto* list : {&talk.textEng, &talk.textRu, &talk.NameEng, &talk.NameRu}) {
        // One entry for each index from 0 to finalSent, so paging to the last sentence stays
        // inside every list.
        ASSERT_EQ(static_cast<int>(list->size()), talk.finalSent + 1);
        for (const std::string& text : *list) EXPECT_FALSE(text.empty());
    }
    // Guards against one language's text standing in both lists.
    EXPECT_NE(talk.textEng[0], talk.textRu[0]);
}

// Every page of both sets, in both languages: a title, a whole body and pictures of its own.
TEST_F(Dialogues, EveryHelpPageHasItsTextsAndPicturesInBothLanguages) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        if (language != 1) again();
        openHelp(language);
        // Taken after openHelp(), since again() and openHelp() replace the game and the component
        // with it.
        Info& pages = info();
        // Walks one set from page 0 by pressing Next. The title is complete at once, but the body
        // is still being typed, so it is tapped before it is compared. The last Next wraps to page
        // 0, leaving the set where it began.
        auto checkSet = [&](const std::string& set, int count, const std::vector<std::string>& titles,
                            const std::vector<std::string>& bodies) {
            for (int page = 0; page < count; ++page) {
                SCOPED_TRACE(set + " " + std::to_string(page));
                EXPECT_EQ(textAt("Canvas/" + set + "/Title"), titles[page]);
                EXPECT_FALSE(titles[page].empty());
                press("Canvas/" + set + "/Body");
                EXPECT_EQ(textAt("Canvas/" + set + "/Body"), bodies[page]);
                EXPECT_FALSE(bodies[page].empty());
                EXPECT_EQ(picturesShown(set, count), std::vector<int>{page});
                tint::SceneObject* pictures = find("Canvas/" + set + "/Pictures/Page" + std::to_string(page));
                // Without this check a page with no pictures would pass, because the loop below
                // would have nothing to look at.
                ASSERT_FALSE(pictures->children().empty());
                for (tint::SceneObject* picture : pictures->children())
                    EXPECT_FALSE(picture->find<tint::Image>()->sprite.name.empty());
                press("Canvas/" + set + "/Next");
                frames(1);
            }
        };
        checkSet("InfoClassic", 8, language == 1 ? pages.NameEng : pages.NameRu,
                 language == 1 ? pages.textEng : pages.textRu);
        // The violet set's buttons and texts are checked only after it has been brought on show.
        press("Canvas/InfoClassic/Switch");
        frames(1);
        checkSet("InfoFiol", 2, language == 1 ? pages.NameEngFiol : pages.NameRuFiol,
                 language == 1 ? pages.textEngFiol : pages.textRuFiol);
    }
}

TEST_F(Dialogues, HelpInALanguageOtherThanEnglishOrRussianStaysEmpty) {
    // The loader keeps a stored language it has no texts for out; the pages must still type nothing.
    writeStore({{"first", 1}});
    makeGame();
    // Set after makeGame(), so that start-up cannot replace it, and before the help scene loads.
    TextFont::language = 3;
    ASSERT_TRUE(load(6));
    // Gives typing several frames in which a wrong text would appear; the same wait follows each
    // press below.
    frames(5);
    press("Canvas/InfoClassic/Next");
    frames(5);
    EXPECT_EQ(classicTitle(), "");
    EXPECT_EQ(classicBody(), "");
    press("Canvas/InfoClassic/Switch");
    frames(5);
    EXPECT_EQ(violetTitle(), "");
    EXPECT_EQ(violetBody(), "");
}
