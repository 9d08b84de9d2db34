/*
 * Runs the shipped shop scene frame by frame and checks quests, cards, texts, pages and the places
 * where the worn skin appears. Progress travels through static fields: a test sets the level, the
 * quest counters or the skin flags after makeGame() and usually before openShop(), because several
 * quests look at them only as the scene opens. A met quest sets its flag in SkinShopChoose, and a
 * card refresh some frames later redraws the card and stores the state, so most checks on a card's
 * look run a few frames first. game.reset() ends a run, and a following makeGame() starts the next
 * one from what was stored.
 */
#include <string>
#include <vector>

#include "flow/Levels.h"
#include "flow/Pause_Menu.h"
#include "flow_game.h"
#include "platform/core/Pressable.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "player/Player.h"
#include "settings/TextFont.h"
#include "skins/ChooseSkin.h"
#include "skins/ChooseSkinStart.h"
#include "skins/Shop.h"
#include "skins/ShopQuest.h"
#include "skins/SkinShopChoose.h"
#include "skins/SkinsChange.h"
#include "skins/StartHelpSkin.h"
#include "skins/TextShop.h"
#include "state/Save.h"

namespace {

// The scene's index in the build list, as load() takes it and activeIndex() reports it.
constexpr int kShop = 4;
// In display order: an id's place in this list is its display position, so 100 stands at 8 and 301
// at 15.
const std::vector<int> kSkins = {0, 1, 2, 3, 4, 5, 6, 7, 100, 101, 102, 103, 200, 201, 300, 301};

// The shipped shop scene over a store of the test's own.
class ShopScene : public FlowGame {
  protected:
    // Each call loads the scene anew, so a second call in the same test repeats the checks that
    // quests make on opening. Pass a smaller settle to look at the state before the refreshes have
    // drawn.
    void openShop(int settle = 5) {
        ASSERT_TRUE(load(kShop));
        frames(settle);  // the cards' refreshes wait a moment before they draw
    }
    // A level with nothing but the character.
    void addPlayerLevel(int index) {
        // Both callers do this before makeGame(), so that the new scene is in the build list when
        // the game is made.
        std::string file = "levels/" + std::to_string(index) + ".level";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a scene is loaded from it.
        std::ofstream(assets / file) << "[level]\nbase = level_base\n[grid]\nP..\n[legend]\nP = player\n";
        buildList["scenes"].push_back(
            {{"index", index}, {"name", "Level " + std::to_string(index)}, {"file", file}});
    }
    // Positions 0 to 7 are on Page1 and 8 to 15 on Page2: skin 100 has position 8 and gives
    // "Canvas/Pages/Page2/Card100". An id that is no skin has position -1 and would give a path on
    // Page1.
    static std::string card(int skin) {
        int position = ChooseSkinStart::displayPosition(skin);
        return "Canvas/Pages/Page" + std::to_string(position < 8 ? 1 : 2) + "/Card" + std::to_string(skin);
    }
    // A full bar has an x scale of 100, not 1.
    float barScale(int skin) { return find(card(skin) + "/BarBack/Bar")->transform().ownScale().x; }
    std::string progress(int skin) { return textAt(card(skin) + "/BarBack/Progress"); }
    std::string cardLook(int skin) { return component<tint::Image>(card(skin)).sprite.name; }
    // The quest component sits on the bar object itself, not on the card.
    ShopQuest& quest(int skin) { return component<ShopQuest>(card(skin) + "/BarBack/Bar"); }
    // Calls the first Pressable on the object directly instead of sending a touch, so a test can
    // also try a hidden button and see that nothing is chosen.
    void press(const std::string& path) {
        for (auto& c : find(path)->components())
            if (auto* p = dynamic_cast<tint::Pressable*>(c.get())) return p->press();
        FAIL() << "nothing to press at " << path;
    }
    // Which of the card's three looks is up: "chosen", "available", "locked" or a mix.
    std::string look(int skin) {
        // The names are joined, so two looks up at once read as "chosenavailable" and match no
        // single name; an empty string means that none is up. Skin 0 is never asked for a Locked
        // child.
        std::string l;
        if (activeAt(card(skin) + "/Chosen")) l += "chosen";
        if (activeAt(card(skin) + "/Choose")) l += "available";
        if (skin != 0 && activeAt(card(skin) + "/Locked")) l += "locked";
        return l;
    }
};

// Records the order of the writes.
class KeyRecorder : public PrefWriter {
  public:
    // Ints and floats go into one list, so the order is kept across both kinds of write; the
    // values are dropped.
    void setInt(const std::string& key, int) override { keys.push_back(key); }
    void setFloat(const std::string& key, float) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

}  // namespace

TEST_F(ShopScene, QuestBarsAndTextsShowProgressOrUnlockOnOpening) {
    struct Case {
        const char* what;
        int level;
        float mins;
        int red, ads, ads1;
        int skin;
        float scale;
        const char* text;
        const char* storedKey;  // stored as 1 when the shop opened, or null
    };
    // Below its target a bar's scale is the count times a factor of its quest: 7 levels of 20 give
    // 7 * 5 = 35, 256 red doors give 256 * 0.25 = 64, two adverts give 2 * 28 = 56. Some factors
    // are rounded, so 179 of 180 minutes gives 98.45 rather than 99.4. A reached target shows
    // exactly 100.
    const Case cases[] = {
        {"level 7 of 20", 7, 0, 0, 0, 0, 1, 35, "7/20", nullptr},
        {"level 20 unlocks skin 1; the bar keeps its full look", 20, 0, 0, 0, 0, 1, 100, "20/20", "skin1"},
        {"level 45 of 130", 45, 0, 0, 0, 0, 6, 45 * 0.77f, "45/130", nullptr},
        {"minutes without decimals", 1, 12, 0, 0, 0, 100, 12 * 1.66f, "12/60", nullptr},
        {"179 of 180 minutes", 1, 179, 0, 0, 0, 101, 179 * 0.55f, "179/180", nullptr},
        {"600 minutes unlock skin 103", 1, 600, 0, 0, 0, 103, 100, "600/600", "skin103"},
        {"red doors", 1, 0, 256, 0, 0, 200, 64, "256/400", nullptr},
        {"two adverts for skin 300", 1, 0, 0, 2, 0, 300, 56, "2/3", nullptr},
        {"one advert for skin 301", 1, 0, 0, 0, 1, 301, 28, "1/3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeGame();
        TextFont::language = 1;
        Levels::level = c.level;
        ShopQuest::mins = c.mins;
        ShopQuest::RedCollision = c.red;
        ShopQuest::AdsWatched = c.ads;
        ShopQuest::AdsWatched1 = c.ads1;
        // Any value but 0 would do; it makes the check for 0 below show that opening the shop
        // cleared it.
        Pause_Menu::indicator = 4;
        openShop();
        EXPECT_FLOAT_EQ(barScale(c.skin), c.scale);
        EXPECT_EQ(progress(c.skin), c.text);
        EXPECT_EQ(Pause_Menu::indicator, 0);  // the badge is cleared as the shop opens
        EXPECT_EQ(look(c.skin), c.storedKey ? "available" : "locked");
        if (c.storedKey) {
            // The default of -1 tells a key that was never written from one stored as 0.
            EXPECT_EQ(prefs().getInt(c.storedKey, -1), 1);
        }
        // What a case unlocks can stay in the store for the next game, so the locked case of skin
        // 1 has to come before the one that unlocks it.
        game.reset();
    }
}

TEST_F(ShopScene, AnOddFlagCountsAsUnlockedForTheQuestButKeepsTheCardsLook) {
    makeGame();
    Levels::level = 7;
    SkinShopChoose::skin1 = 2;  // only an edited store holds such a value
    openShop();
    // Level 7 alone would give a scale of 35 and "7/20"; the full bar comes from the flag being
    // other than 0.
    EXPECT_FLOAT_EQ(barScale(1), 100);
    EXPECT_EQ(progress(1), "20/20");
    EXPECT_EQ(SkinShopChoose::skin1, 2);
    EXPECT_EQ(look(1), "");                     // neither available nor locked: the editor look stays
    EXPECT_EQ(prefs().getInt("skin1", -1), 2);  // the refresh still stores the state
}

TEST_F(ShopScene, ReachingAMinuteTargetUnlocksTheSkinWhileTheShopIsOpen) {
    makeGame();
    TextFont::language = 1;
    ShopQuest::mins = 179;
    // Seconds towards the next minute: one frame of 1/60 s takes 59.99 past 60, which raises mins
    // from 179 to 180.
    ShopQuest::Time = 59.99f;
    // One frame is enough for the minute to turn; the refresh that redraws and stores the card
    // gets its frames afterwards.
    openShop(1);
    EXPECT_FLOAT_EQ(ShopQuest::mins, 180);
    frames(3);
    EXPECT_EQ(SkinShopChoose::skin101, 1);
    EXPECT_EQ(prefs().getInt("skin101"), 1);
    EXPECT_EQ(look(101), "available");
    EXPECT_EQ(look(102), "locked");
}

TEST_F(ShopScene, DoorQuestsAreTestedOnlyWhenTheShopOpens) {
    makeGame();
    // Both counters stand one short of their targets, 400 and 800.
    ShopQuest::RedCollision = 399;
    ShopQuest::GreenCollision = 799;
    openShop();
    ShopQuest::RedCollision = 400;
    ShopQuest::GreenCollision = 800;
    // Skin 1 needs level 20, and this too goes unnoticed while the shop stays open.
    Levels::level = 20;
    frames(5);
    EXPECT_EQ(SkinShopChoose::skin200, 0);
    EXPECT_EQ(SkinShopChoose::skin201, 0);
    EXPECT_EQ(SkinShopChoose::skin1, 0);
    EXPECT_EQ(progress(200), "399/400");
    // Loading the scene again is what makes the quests look at the counters once more.
    openShop();
    EXPECT_EQ(SkinShopChoose::skin200, 1);
    EXPECT_EQ(SkinShopChoose::skin201, 1);
    EXPECT_EQ(prefs().getInt("skin200"), 1);
    EXPECT_EQ(look(200), "available");
}

TEST_F(ShopScene, TheThirdAdvertUnlocksSkin300AndHidesItsAdvertButton) {
    makeGame();
    ShopQuest::AdsWatched = 2;
    openShop();
    EXPECT_TRUE(activeAt(card(300) + "/Ad"));
    press(card(300) + "/Ad");  // no advert manager here: it only picks the quest
    // 0 selects the advert quest of skin 300, 1 that of skin 301.
    EXPECT_EQ(ShopQuest::WhatAd, 0);
    ShopQuest::AdsWatched = 3;  // what the advert manager does when the advert pays out
    // Unlocks, stores and hides the advert button within the call, before another frame runs; only
    // the card's look has to wait for the refresh.
    quest(300).ChangeText();
    EXPECT_EQ(SkinShopChoose::skin300, 1);
    EXPECT_EQ(prefs().getInt("skin300"), 1);
    EXPECT_FALSE(activeAt(card(300) + "/Ad"));
    frames(3);
    EXPECT_EQ(look(300), "available");
}

TEST_F(ShopScene, AdvertsForSkin301CountUntilTheGameRestarts) {
    makeGame();
    TextFont::language = 1;
    openShop();
    press(card(301) + "/Ad");
    EXPECT_EQ(ShopQuest::WhatAd, 1);
    ShopQuest::AdsWatched1 = 2;
    // A different number from AdsWatched1, so that a mix-up of the two counters would show in the
    // text and in the check after the restart.
    ShopQuest::AdsWatched = 1;
    // Unlike skin 300 above, no ChangeText() call is needed here: this quest follows its counter
    // in the frame step.
    frames(1);
    EXPECT_EQ(progress(301), "2/3");
    EXPECT_FLOAT_EQ(barScale(301), 56);
    ShopQuest::AdsWatched1 = 3;
    frames(3);
    EXPECT_EQ(SkinShopChoose::skin301, 1);  // set by the frame step; stored by the card refresh
    EXPECT_FALSE(activeAt(card(301) + "/Ad"));
    EXPECT_EQ(prefs().getInt("skin301"), 1);
    game.reset();
    makeGame();
    ASSERT_TRUE(load(0));
    // saveSkins() writes a key for AdsWatched but none for AdsWatched1, so this count starts again
    // at 0, while the unlocked skin survives through its own key, skin301.
    EXPECT_EQ(ShopQuest::AdsWatched1, 0);
    EXPECT_EQ(ShopQuest::AdsWatched, 1);
    EXPECT_EQ(SkinShopChoose::skin301, 1);
}

TEST_F(ShopScene, CardsShowLockedAvailableAndChosenLooks) {
    makeGame();
    Levels::level = 45;  // skins 1 and 2
    openShop();
    EXPECT_EQ(look(0), "chosen");
    EXPECT_EQ(cardLook(0), "card_gold");
    EXPECT_EQ(look(1), "available");
    EXPECT_EQ(cardLook(1), "card_blue");
    EXPECT_EQ(look(6), "locked");
    // A card with a level quest also carries an advert button while it is locked, not just the two
    // advert skins.
    EXPECT_TRUE(activeAt(card(6) + "/Ad"));
    EXPECT_EQ(look(300), "locked");
    auto& name0 = component<tint::Text>(card(0) + "/Name");
    auto& name1 = component<tint::Text>(card(1) + "/Name");
    auto& card0 = component<SkinsChange>(card(0));
    // The expected colours come from the card's own component, so the test holds when the scene's
    // colours change.
    EXPECT_EQ(name0.color, card0.gold1);
    EXPECT_EQ(name1.color, card0.blue1);

    press(card(5) + "/Choose");  // hidden: a locked card offers nothing
    EXPECT_EQ(Player::currentSkin, 0);
    press(card(2) + "/Choose");
    EXPECT_EQ(Player::currentSkin, 2);
    // Both cards have to redraw: the newly worn one turns gold and the one worn before goes back
    // to blue.
    frames(3);
    EXPECT_EQ(look(2), "chosen");
    EXPECT_EQ(cardLook(2), "card_gold");
    EXPECT_EQ(look(0), "available");
    EXPECT_EQ(cardLook(0), "card_blue");
    EXPECT_EQ(prefs().getInt("skin"), 2);
}

TEST_F(ShopScene, ChoosingSkins5And201TurnsTheirCardsGold) {
    for (int skin : {5, 201}) {
        SCOPED_TRACE(skin);
        makeGame();
        Levels::level = 100;
        ShopQuest::GreenCollision = 800;
        openShop();
        // Calls the component behind the button directly, without going through press().
        component<ChooseSkin>(card(skin) + "/Choose").ChangeSkin();
        EXPECT_EQ(Player::currentSkin, skin);
        frames(3);
        EXPECT_EQ(look(skin), "chosen");
        EXPECT_EQ(look(0), "available");
        EXPECT_EQ(prefs().getInt("skin"), skin);
        ASSERT_TRUE(load(0));
        const std::string shown = "Canvas/MenuPlayer/Skin" + std::to_string(skin);
        // Walks through all the ids, so a second skin left showing in the menu fails as well as a
        // missing one.
        for (int other : kSkins)
            EXPECT_EQ(activeAt("Canvas/MenuPlayer/Skin" + std::to_string(other)), other == skin) << other;
        EXPECT_TRUE(activeAt(shown));
        game.reset();
    }
}

TEST_F(ShopScene, ARefreshWaitsForTheGameToRun) {
    makeGame();
    Levels::level = 20;
    openShop();
    // Frames still run at speed 0, but the refresh's wait does not elapse, so even ten of them
    // leave the old look up.
    world().time().setGameSpeed(0);
    component<ChooseSkin>(card(1) + "/Choose").ChangeSkin();
    frames(10);
    EXPECT_EQ(look(1), "available");
    world().time().setGameSpeed(1);
    frames(3);
    EXPECT_EQ(look(1), "chosen");

    // Without a wait the refresh acts in the very next frame.
    auto& card5 = component<SkinsChange>(card(5));
    card5.wait = 0;
    // Sets the flag by hand, past the quest, so that only the call to Change() can bring the card
    // up to date.
    SkinShopChoose::skin5 = 1;
    card5.Change();
    // Even with no wait, Change() only schedules the refresh; the look is still the old one until
    // a frame has run.
    EXPECT_EQ(look(5), "locked");
    frames(1);
    EXPECT_EQ(look(5), "available");
}

TEST(SkinState, IsStoredInItsOrder) {
    KeyRecorder out;
    Save::saveSkins(out);
    // All 21 keys, each once: a missing, extra, doubled or moved write fails, and a new stored
    // field must be added here at its place.
    const std::vector<std::string> expected = {
        "skin",    "time",    "mins",    "adsWatched", "skin0",   "skin1",   "skin2",
        "skin3",   "skin4",   "skin5",   "skin6",      "skin7",   "skin100", "skin101",
        "skin102", "skin103", "skin200", "skin201",    "skin300", "skin301", "indicator"};
    EXPECT_EQ(out.keys, expected);
}

TEST(SkinDisplay, PositionsFollowTheDisplayOrder) {
    // The first and last id of most groups; 8 and -1 are no skins and give -1.
    const std::pair<int, int> cases[] = {{0, 0},    {7, 7},    {100, 8},  {103, 11}, {200, 12},
                                         {201, 13}, {300, 14}, {301, 15}, {8, -1},   {-1, -1}};
    for (auto [skin, position] : cases) EXPECT_EQ(ChooseSkinStart::displayPosition(skin), position) << skin;
}

TEST_F(ShopScene, TheCharacterWearsTheCurrentSkinInALevel) {
    addPlayerLevel(9);
    for (int skin : {7, 300}) {
        SCOPED_TRACE(skin);
        makeGame();
        prefs().setInt("skin", skin);  // the character reads it back when it is created
        ASSERT_TRUE(load(9));
        frames(1);
        tint::SceneObject* visual = find("Player/Visual");
        ASSERT_NE(visual, nullptr);
        // Gathers every active child, so the comparison fails if two skins show at once or none
        // does.
        std::vector<std::string> shown;
        for (tint::SceneObject* child : visual->children())
            if (child->activeFlag()) shown.push_back(child->name());
        EXPECT_EQ(shown, std::vector<std::string>{"Skin" + std::to_string(skin)});
        // The visuals carry different tags: "Shakal" for skin 300 and "Eay" for skin 7. The first
        // object found by the tag has to be the worn one.
        EXPECT_EQ(world().firstTagged(skin == 300 ? "Shakal" : "Eay")->name(), "Skin" + std::to_string(skin));
        game.reset();
    }
}

TEST_F(ShopScene, StartHelpSkinShowsThePictureOfTheCurrentSkin) {
    makeGame();
    ASSERT_TRUE(load(kShop));
    struct Case {
        int skin;
        const char* picture;
    };
    for (const Case& c : {Case{1, "skin_1"}, Case{2, "skin_1"}, Case{-3, "skin_1"}, Case{0, "skin_0"}}) {
        SCOPED_TRACE(c.skin);
        tint::SceneObject& o = world().createObject("Picture");
        auto& image = o.add<tint::Image>();
        // Starting from skin_1, only case 0 must change the picture. The list below has two
        // entries, so 2 and -3 lie outside it and have to leave the picture as it was.
        image.sprite.name = "skin_1";
        auto& help = o.add<StartHelpSkin>();
        help.skins = {{"skin_0"}, {"skin_1"}};
        Player::currentSkin = c.skin;
        frames(1);
        EXPECT_EQ(image.sprite.name, c.picture);
        world().remove(o);
        frames(1);
    }
}

TEST_F(ShopScene, TheStateLabelTellsThePickedSkinsState) {
    struct Case {
        int language, current;
        std::vector<bool> skinsBuy;
        const char* label;
    };
    // The picked skin is 0, so a current skin of 0 reads as chosen, while 5 gives the choose or
    // closed text by the flag in skinsBuy. An empty skinsBuy or a language other than 1 and 2
    // leaves the label alone.
    const Case cases[] = {
        {1, 0, {true}, "Chosen"}, {2, 0, {true}, "Выбрано"},   {1, 5, {true}, "Choose"},
        {2, 5, {true}, "Выбрать"}, {1, 5, {false}, "Closed"},   {2, 5, {false}, "Закрыто"},
        {1, 5, {}, "unchanged"},   {3, 0, {true}, "unchanged"},
    };
    makeGame();
    openShop();
    auto& shop = component<Shop>("Canvas/Shop");
    auto& label = component<tint::Text>(card(0) + "/State");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + std::string(" ") + std::to_string(c.language));
        TextFont::language = c.language;
        Player::currentSkin = c.current;
        shop.skinsBuy = c.skinsBuy;
        // A marker that no language uses, so a label left alone can be told from one written anew.
        label.text = "unchanged";
        shop.TextChange();
        EXPECT_EQ(label.text, c.label);
    }
}

TEST_F(ShopScene, TheShopsTextsFollowTheLanguage) {
    for (int language : {1, 2}) {
        makeGame();
        TextFont::language = language;
        Levels::level = 40;
        openShop();
        const bool english = language == 1;
        EXPECT_EQ(textAt(card(0) + "/State"), english ? "Chosen" : "Выбрано");
        EXPECT_EQ(textAt(card(201) + "/Name"), english ? "Green demon" : "Зелёный демон");
        EXPECT_EQ(textAt(card(200) + "/Quest"),
                  english ? "Cross red door 400 times" : "Красная дверь 400 раз");
        EXPECT_EQ(textAt(card(2) + "/Choose/Caption"), english ? "Choose" : "Выбрать");
        // The hint clears itself when pressed.
        EXPECT_FALSE(textAt("Canvas/Hint").empty());
        press("Canvas/Hint");
        EXPECT_EQ(textAt("Canvas/Hint"), "");
        game.reset();
    }
}

TEST_F(ShopScene, PagesTurnWithEveryCardStillActive) {
    makeGame();
    openShop();
    EXPECT_EQ(textAt("Canvas/PageCounter"), "1/2");
    // Counts the cards of both pages while only the first is in view: a page is moved away, not
    // switched off.
    EXPECT_EQ(world().allTagged("Tablichka").size(), 16u);
    // The page in view has a y below 1000, the other one above it.
    auto y = [&](const char* page) {
        return component<tint::UiRect>(std::string("Canvas/Pages/") + page).position.y;
    };
    EXPECT_LT(y("Page1"), 1000);
    EXPECT_GT(y("Page2"), 1000);
    press("Canvas/Next");
    EXPECT_EQ(textAt("Canvas/PageCounter"), "2/2");
    EXPECT_GT(y("Page1"), 1000);
    // Turning past the last page wraps to the first, and going back from the first wraps to the
    // last.
    press("Canvas/Next");
    EXPECT_EQ(textAt("Canvas/PageCounter"), "1/2");
    press("Canvas/Previous");
    EXPECT_EQ(textAt("Canvas/PageCounter"), "2/2");
}

// A player opens the shop from the menu, wears an unlocked skin, plays, and finds it again after a
// restart of the game.
TEST_F(ShopScene, ChosenSkinIsWornInLevelsAndSurvivesARestart) {
    // Written before makeGame(), so that the game starts from this store as a returning player's
    // would.
    writeStore({{"first", 1}, {"reset", 1}, {"level", 45}});
    addPlayerLevel(53);  // classic level 45
    makeGame();
    ASSERT_TRUE(load(0));
    frames(1);
    EXPECT_EQ(Pause_Menu::indicator, 2);  // skins 1 and 2 newly unlocked
    EXPECT_TRUE(activeAt("Canvas/Shop/Badge"));
    frames(72);  // the start menu ignores touches for its first 1.2 s of a run
    press("Canvas/Shop");
    frames(4);
    // An assertion, not an expectation: the card paths below exist only in the shop scene.
    ASSERT_EQ(world().scenes().activeIndex(), kShop);
    EXPECT_EQ(Pause_Menu::indicator, 0);
    press(card(2) + "/Choose");
    frames(3);
    EXPECT_EQ(look(2), "chosen");
    press("Canvas/Home");
    frames(2);
    ASSERT_EQ(world().scenes().activeIndex(), 0);
    EXPECT_FALSE(activeAt("Canvas/Shop/Badge"));
    EXPECT_TRUE(activeAt("Canvas/MenuPlayer/Skin2"));
    // Play goes to the stored level: level 45 is scene 45 + 8 = 53.
    press("Canvas/Play");
    frames(2);
    ASSERT_EQ(world().scenes().activeIndex(), 53);
    EXPECT_TRUE(activeAt("Player/Visual/Skin2"));
    EXPECT_FALSE(activeAt("Player/Visual/Skin0"));

    game.reset();  // quit; the store goes to its file
    makeGame();
    ASSERT_TRUE(load(0));
    frames(1);
    EXPECT_EQ(Player::currentSkin, 2);
    EXPECT_TRUE(activeAt("Canvas/MenuPlayer/Skin2"));
    // Loaded directly, without passing through the menu's Play button, to see the skin worn in the
    // new run as well.
    ASSERT_TRUE(load(53));
    frames(1);
    EXPECT_TRUE(activeAt("Player/Visual/Skin2"));
    ASSERT_TRUE(load(kShop));
    frames(3);
    EXPECT_EQ(look(2), "chosen");
    EXPECT_EQ(look(0), "available");
}

TEST_F(ShopScene, AnAdvertSkinUnlockedInAnEarlierRunOffersOnlyItsChooseButton) {
    makeGame();
    SkinShopChoose::skin301 = 1;  // while its advert count is back at 0
    openShop();
    EXPECT_EQ(look(301), "available");
    EXPECT_FALSE(activeAt(card(301) + "/Ad"));
    // Skin 300 is still locked and keeps its button, which shows that the flag of skin 301 hides
    // only its own.
    EXPECT_TRUE(activeAt(card(300) + "/Ad"));
}

TEST_F(ShopScene, TheLevelMenuShowsTheWornSkin) {
    // The eyes are a picture of their own: skin 300 has "shakal" where skin 103 has "eyes".
    for (auto [skin, body, eyes] : {std::tuple{300, "skin_300", "shakal"}, {103, "skin_103", "eyes"}}) {
        SCOPED_TRACE(skin);
        makeGame();
        Player::currentSkin = skin;
        ASSERT_TRUE(load(1));
        frames(1);
        EXPECT_EQ(component<tint::Image>("Canvas/WornSkin").sprite.name, body);
        EXPECT_EQ(component<tint::Image>("Canvas/WornSkin/Eyes").sprite.name, eyes);
        game.reset();
    }
}
