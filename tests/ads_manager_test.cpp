#include <atomic>
#include <thread>

#include "ads/AdsManager.h"
#include "flow/Pause_Menu.h"
#include "flow_game.h"
#include "monsters/FollowPath.h"
#include "platform/ads/AdvertEvents.h"
#include "platform/ads/Adverts.h"
#include "platform/core/Pressable.h"
#include "platform/view/SpriteDisplay.h"
#include "settings/Music.h"
#include "skins/ShopQuest.h"

namespace {

// A level with the character and a guide walking from the left end of a corridor to the right
// one after 0.5 s.
const char* const kGuideLevel =
    "[grid]\n"
    "P..\n"
    "[legend]\n"
    "P = player\n"
    "[paths]\n"
    "route = linear (-4,0) (4,0)\n"
    "[objects]\n"
    "guide at -4,0 FollowPath.MyPath=\"route\" FollowPath.waiter=0.5\n";

class AdvertGame : public FlowGame {
  protected:
    // The start scene (the game music object and its advert manager), then a level.
    void startRun(int level = 20, const char* extra = kGuideLevel) {
        addLevel(level, "level_base", extra);
        addLevel(level + 1, "level_base");
        writeStore({{"first", 1}});
        makeGame();
        ASSERT_TRUE(load(0));
        frames(2);
    }
    void enterLevel(int level = 20) {
        ASSERT_TRUE(load(level));
        frames(2);
    }
    tint::Adverts& adverts() { return *world().service<tint::Adverts>(); }
    AdsManager& gameMusicAds() { return *world().firstTagged("Game Music")->find<AdsManager>(); }
    Pause_Menu& menu() { return component<Pause_Menu>("Main Camera"); }
    tint::SceneObject* guide() { return world().firstTagged("Rab"); }
    bool guideShown() {
        tint::SceneObject* g = guide();
        return g && g->find<FollowPath>()->enabled() && g->find<tint::SpriteDisplay>()->enabled();
    }
    float guideX() { return guide()->transform().position().x; }
};

}  // namespace

TEST_F(AdvertGame, TheFirstInterstitialComesAfterTwelveCountedWinsAndResetsTheCounters) {
    startRun();
    EXPECT_EQ(AdsManager::LevelAd, -7);
    AdsManager::LevelAd += 11;  // eleven counted wins: not yet
    enterLevel();
    EXPECT_FALSE(adverts().covering());
    EXPECT_FALSE(component<AdsManager>("Main Camera").interstitial());

    AdsManager::LevelAd += 1;  // the twelfth
    enterLevel();
    EXPECT_TRUE(adverts().covering());
    EXPECT_EQ(AdsManager::LevelAd, 0);
    EXPECT_EQ(AdsManager::deathAd, -5);
    EXPECT_EQ(prefs().getInt("levelAd", 99), 0);
    EXPECT_EQ(prefs().getInt("deathAd", 99), -5);

    // The game stands still behind it until the player closes it.
    double scaled = world().time().time();
    frames(30);
    EXPECT_EQ(world().time().time(), scaled);
    EXPECT_TRUE(adverts().closeByUser());
    frames(2);
    EXPECT_FALSE(adverts().covering());
    EXPECT_GT(world().time().time(), scaled);
    // The next one is due after five more.
    AdsManager::LevelAd = 4;
    enterLevel();
    EXPECT_FALSE(adverts().covering());
}

TEST_F(AdvertGame, TheGuideAdvertReplaysTheLevelWithTheGuideWalking) {
    startRun();
    enterLevel();
    ASSERT_TRUE(guide());
    EXPECT_FALSE(guideShown());
    float start = guideX();
    frames(60);
    EXPECT_EQ(guideX(), start);  // hidden and standing still

    menu().Lose();
    menu().RewardedAd();  // the lose panel's button: the game music manager, which loads the next one
    frames(1);
    ASSERT_TRUE(adverts().covering());
    EXPECT_EQ(AdsManager::ForSkin, 2);
    EXPECT_TRUE(adverts().watchToEnd());
    frames(2);  // the reward runs, the level reloads
    EXPECT_EQ(AdsManager::visible, 1);
    EXPECT_FALSE(activeAt("Canvas/Lose"));
    ASSERT_TRUE(guideShown());
    frames(20);  // its stand-still
    EXPECT_EQ(guideX(), -4);
    frames(30);
    EXPECT_GT(guideX(), -4);

    // Leaving for the menu hides it again in the next level.
    menu().MenuMenu(0);
    frames(2);
    EXPECT_EQ(AdsManager::visible, 0);
    enterLevel();
    EXPECT_FALSE(guideShown());
}

TEST_F(AdvertGame, ARewardedAdvertClosedEarlyPaysNothing) {
    startRun();
    enterLevel();
    menu().RewardedAd();
    frames(1);
    ASSERT_TRUE(adverts().covering());
    EXPECT_TRUE(adverts().closeByUser());
    frames(3);
    EXPECT_EQ(AdsManager::visible, 0);
    EXPECT_FALSE(guideShown());
}

TEST_F(AdvertGame, ThePauseMenuButtonsUseTheCameraManager) {
    startRun();
    enterLevel();
    AdsManager& camera = component<AdsManager>("Main Camera");
    ASSERT_TRUE(camera.rewardedAd);  // made at its start-up, since the level has a guide
    auto shown = camera.rewardedAd;
    menu().PauseOn();
    menu().Ad();
    frames(1);
    EXPECT_EQ(camera.rewardedAd, shown);  // no new one is loaded
    EXPECT_TRUE(adverts().watchToEnd());
    frames(2);
    EXPECT_EQ(AdsManager::visible, 1);
    EXPECT_TRUE(guideShown());
    EXPECT_EQ(world().time().gameSpeed(), 1);  // a fresh level, not the paused one

    const int watched = ShopQuest::AdsWatched;
    menu().AdForSkin();
    frames(1);
    EXPECT_TRUE(adverts().watchToEnd());
    frames(1);
    EXPECT_EQ(ShopQuest::AdsWatched, watched + 1);
    EXPECT_EQ(AdsManager::ForSkin, 0);
}

TEST_F(AdvertGame, SkinAdvertsCountForTheQuestTheyWereWatchedFor) {
    startRun();
    struct Case {
        void (Pause_Menu::*button)();
        int adsWatched, adsWatched1;
    };
    for (Case c : {Case{&Pause_Menu::SkinAd, 1, 0}, Case{&Pause_Menu::SkinAd1, 1, 1}}) {
        (menu().*c.button)();
        frames(1);
        ASSERT_TRUE(adverts().covering());
        EXPECT_TRUE(adverts().watchToEnd());
        frames(1);
        EXPECT_EQ(ShopQuest::AdsWatched, c.adsWatched);
        EXPECT_EQ(ShopQuest::AdsWatched1, c.adsWatched1);
        EXPECT_EQ(AdsManager::ForSkin, 0);
        EXPECT_EQ(prefs().getInt("adsWatched", -1), 1);  // the skin-301 count has no key
    }
    // A reward that arrives with nothing pending changes nothing.
    tint::Advert sender(0, tint::AdvertKind::Rewarded, "unit");
    gameMusicAds().HandleUserEarnedReward(sender, {});
    EXPECT_EQ(ShopQuest::AdsWatched, 1);
    EXPECT_EQ(ShopQuest::AdsWatched1, 1);
    EXPECT_EQ(world().scenes().takeRequest(), std::nullopt);
}

TEST_F(AdvertGame, TheServiceStartsOncePerRunAndOneGameMusicObjectStays) {
    startRun();
    EXPECT_EQ(adverts().initializations(), 1);
    auto first = gameMusicAds().rewardedAd;
    ASSERT_TRUE(first);
    Music::firster = 1;  // the first start-up block of the run has passed
    ASSERT_TRUE(load(0));
    frames(2);
    EXPECT_EQ(world().allTagged("Game Music").size(), 1u);
    EXPECT_EQ(adverts().initializations(), 1);
    EXPECT_EQ(gameMusicAds().rewardedAd, first);  // nothing loaded anew either
}

TEST_F(AdvertGame, GuideButtonsHideInLevelsWithoutAGuide) {
    startRun();
    for (int level : {20, 21}) {
        SCOPED_TRACE(level);
        enterLevel(level);
        menu().Lose();
        menu().PauseOn();
        bool hasGuide = level == 20;
        EXPECT_EQ(activeAt("Canvas/Lose/Advert"), hasGuide);
        EXPECT_EQ(activeAt("Canvas/Pause/GuideAdvert"), hasGuide);
        EXPECT_TRUE(activeAt("Canvas/Pause/SkinAdvert"));
        menu().PauseOf();
    }
}

TEST_F(AdvertGame, WithAdvertsOffTheButtonsShowNothingAndTheGameGoesOn) {
    std::ofstream(folder / "adverts.json") << R"({"provider": "none"})";
    startRun();
    enterLevel();
    menu().RewardedAd();
    AdsManager::LevelAd = 5;
    enterLevel();
    frames(5);
    EXPECT_FALSE(adverts().covering());
    EXPECT_EQ(AdsManager::LevelAd, 0);  // the step resets its counters whether or not an advert showed
    EXPECT_EQ(AdsManager::visible, 0);
}

// A provider of another thread: it loads and pays on threads of its own.
class ThreadedProvider : public tint::AdvertProvider {
  public:
    const char* name() const override { return "threaded"; }
    void load(const tint::AdvertRequest& request, tint::AdvertEvents& events) override {
        std::thread([&events, id = request.advert] {
            events.post({tint::AdvertEvent::Type::Loaded, id, {}, {}});
        }).join();
    }
    void show(int advert, tint::AdvertKind, tint::AdvertEvents& events) override {
        std::thread([&events, advert] {
            events.post({tint::AdvertEvent::Type::EarnedReward, advert, {}, {}});
            events.post({tint::AdvertEvent::Type::Closed, advert, {}, {}});
        }).join();
    }
};

TEST_F(AdvertGame, ARewardRaisedOnAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    startRun();
    adverts().useProvider(std::make_unique<ThreadedProvider>());
    auto advert = adverts().create(tint::AdvertKind::Rewarded, "unit");
    std::thread::id ranOn;
    int runs = 0;
    advert->subscribeEarnedReward([&](tint::Advert&, const tint::AdvertReward&) {
        ranOn = std::this_thread::get_id();
        ++runs;
    });
    adverts().load(advert);
    EXPECT_EQ(advert->state(), tint::Advert::State::Loading);
    frames(1);
    EXPECT_TRUE(advert->isLoaded());
    adverts().show(advert);
    EXPECT_EQ(runs, 0);  // raised already, but waiting for the main thread
    frames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(advert->state(), tint::Advert::State::Closed);

    // The same through the game's handler: the skin quest is paid on the main thread.
    ShopQuest::WhatAd = 0;
    gameMusicAds().LoadReward();
    frames(1);
    gameMusicAds().ShowRewardedADSForSkin();
    EXPECT_EQ(ShopQuest::AdsWatched, 0);
    frames(1);
    EXPECT_EQ(ShopQuest::AdsWatched, 1);
}

TEST_F(AdvertGame, AHeadlessScriptDrivesTheGuideAdvert) {
    startRun();
    enterLevel();
    menu().Lose();
    frames(1);
    LogCapture log;
    auto script = tint::InputScript::parse(
        "0 press Canvas/Lose/Advert\n"
        "2 press Canvas/Lose/Restart\n"  // the advert is on screen: the tap is its, not the game's
        "3 advert watch\n"
        "4 advert close\n",  // nothing on screen any more
        "advert.script");
    game->run(10, &script);
    EXPECT_EQ(AdsManager::visible, 1);
    EXPECT_TRUE(guideShown());
    EXPECT_EQ(AdsManager::deathAd, 0);  // the restart button never reached the game
    std::vector<std::string> scriptLines;
    for (auto& l : log.lines)
        if (l.find("input script") != std::string::npos) scriptLines.push_back(l);
    ASSERT_EQ(scriptLines.size(), 2u);
    EXPECT_NE(scriptLines[0].find("line 2"), std::string::npos) << scriptLines[0];
    EXPECT_NE(scriptLines[1].find("line 4"), std::string::npos) << scriptLines[1];
}

TEST_F(AdvertGame, TheGuideShowsTheWayToTheExit) {
    std::filesystem::copy_file(std::filesystem::path(TINT_FIXTURES) / "guided_level.level",
                               assets / "levels/9.level");
    buildList["scenes"].push_back({{"index", 9}, {"name", "Level 1"}, {"file", "levels/9.level"}});
    startRun();
    enterLevel(9);
    ASSERT_TRUE(guide());
    EXPECT_FALSE(guideShown());
    menu().Lose();
    ASSERT_TRUE(activeAt("Canvas/Lose/Advert"));
    for (auto& c : find("Canvas/Lose/Advert")->components())
        if (auto* button = dynamic_cast<tint::Pressable*>(c.get())) button->press();
    frames(1);
    ASSERT_TRUE(adverts().watchToEnd());
    frames(2);
    ASSERT_TRUE(guideShown());
    tint::Vec3 last{};
    int frame = 0;
    for (; frame < 60 * 40 && guide(); ++frame) {
        last = guide()->transform().position();
        frames(1);
    }
    EXPECT_FALSE(guide()) << "the guide never arrived";
    EXPECT_NEAR(last.x, 6, 0.6);  // it vanished at the exit
    EXPECT_NEAR(last.y, -1, 1.0);
    EXPECT_GT(frame, 60 * 20);  // after walking past every key
}
