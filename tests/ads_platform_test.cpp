/*
 * Exercises the advert layer at separate levels: the local provider driven directly, the advert
 * object that sits on top of a provider, the settings read from disk, and the advert lines of an
 * input script. Providers never hand results back directly; they put events in a queue, and a test
 * sees them by taking from that queue or by calling runEvents(), which applies them to the
 * adverts. So state changes show only after that step. Simulated time moves through update(), and
 * real time matters only where a worker thread does the loading.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/ads/AdvertEvents.h"
#include "platform/ads/AdvertSettings.h"
#include "platform/ads/Adverts.h"
#include "platform/ads/LocalAdverts.h"
#include "platform/ads/ScriptedAdverts.h"
#include "platform/core/Log.h"
#include "platform/headless/InputScript.h"
#include "tests/TempFolder.h"

using namespace tint;

namespace {

namespace fs = std::filesystem;

// Keeps order and duplicates, so one comparison checks the whole sequence, for example that the
// reward comes before the closing.
std::vector<AdvertEvent::Type> typesOf(const std::vector<AdvertEvent>& events) {
    std::vector<AdvertEvent::Type> types;
    for (auto& e : events) types.push_back(e.type);
    return types;
}

// Waits (a little) for the worker thread of the local provider.
std::vector<AdvertEvent> waitForEvents(AdvertEvents& events) {
    // Polls at most 200 times with 5 ms between tries, so roughly a second in all. The first
    // non-empty batch is returned as it is, and events queued later stay for the next take(). On
    // timeout the empty result lets the caller's size check fail instead of hanging the test run.
    for (int i = 0; i < 200; ++i) {
        auto got = events.take();
        if (!got.empty()) return got;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {};
}

// Gives each test its own folder with default settings under assets and an empty data folder, the
// state of a first start. A test that needs a player's file writes it into data itself.
class AdvertSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder / "assets");
        fs::create_directories(folder / "data");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test reads it.
        std::ofstream(folder / "assets/adverts.json")
            << R"({"provider": "local", "rewardedUnit": "test-r", "interstitialUnit": "test-i"})";
    }
    // Must stay declared above folder: members are initialised in declaration order, and folder is
    // built from temp.path().
    TempFolder temp{"tint-ads"};
    fs::path folder = temp.path();
};

}  // namespace

TEST(LocalAdvertsTest, LoadsOnAWorkerThreadAfterAShortDelay) {
    LocalAdverts local(0.05);
    AdvertEvents events;
    auto started = std::chrono::steady_clock::now();
    local.load({7, AdvertKind::Rewarded, "unit"}, events);
    EXPECT_TRUE(events.take().empty());  // not at once
    auto got = waitForEvents(events);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, AdvertEvent::Type::Loaded);
    EXPECT_EQ(got[0].advert, 7);
    // The bound is 45 ms against a delay of 50 ms, which leaves a little room for timer rounding
    // while still proving that the load waited.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(45));
}

// The page has no threads: the same queue of loads, each taking the delay, counted by update().
TEST(LocalAdvertsTest, WithoutAThreadLoadsAreCountedDownInUpdate) {
    using T = AdvertEvent::Type;
    LocalAdverts local(0.5, LocalAdverts::Loading::InUpdate);
    AdvertEvents events;
    local.load({7, AdvertKind::Rewarded, "unit"}, events);
    local.load({8, AdvertKind::Interstitial, "unit"}, events);
    // Real time passes here without an update(), which shows that this mode counts only the
    // seconds it is handed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(events.take().empty());  // nothing happens between updates
    struct Step {
        double seconds;
        std::vector<int> loaded;
    };
    // Loads run one after the other, each taking 0.5 s. Advert 7 is done after the second quarter
    // second, and only then does 8 begin, finishing after the fourth. The last step of 5 s finds
    // an empty queue and must load nothing.
    for (const Step& step : {Step{0.25, {}}, Step{0.25, {7}}, Step{0.25, {}}, Step{0.25, {8}}, Step{5, {}}}) {
        SCOPED_TRACE(step.seconds);
        local.update(step.seconds);
        std::vector<int> loaded;
        for (auto& e : events.take()) {
            EXPECT_EQ(e.type, T::Loaded);
            loaded.push_back(e.advert);
        }
        EXPECT_EQ(loaded, step.loaded);
    }
    // A load asked for after an idle while still takes the whole delay.
    local.load({9, AdvertKind::Rewarded, "unit"}, events);
    // The two steps make exactly 0.5 s, and both are exact binary fractions, so no rounding blurs
    // the boundary. If the idle 5 s before had been credited to this load, it would already appear
    // after the first step.
    local.update(0.375);
    EXPECT_TRUE(events.take().empty());
    local.update(0.125);
    EXPECT_EQ(typesOf(events.take()), std::vector{T::Loaded});

    local.show(7, AdvertKind::Rewarded, events);
    EXPECT_EQ(local.shown()->card.picture, LocalAdverts::cardFor(0).picture);
    // 4.75 s and then 0.25 s reach the 5 s a rewarded advert needs. Nothing is queued at 4.75 s,
    // and the reward and the closing are both there once the user has closed it.
    local.update(4.75);
    EXPECT_TRUE(events.take().empty());
    local.update(0.25);
    EXPECT_TRUE(local.closeByUser());
    EXPECT_EQ(typesOf(events.take()), (std::vector{T::EarnedReward, T::Closed}));
}

TEST(LocalAdvertsTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        double watched;
        std::vector<AdvertEvent::Type> events;
    };
    using T = AdvertEvent::Type;
    // The cases sit on both sides of the 5 s limit: 4.9 s pays nothing, while exactly 5.0 s
    // already counts as watched to the end.
    for (const Case& c : {Case{0, {T::Closed}}, Case{4.9, {T::Closed}},
                          Case{5.0, {T::EarnedReward, T::Closed}}, Case{9, {T::EarnedReward, T::Closed}}}) {
        SCOPED_TRACE(c.watched);
        LocalAdverts local(0);
        AdvertEvents events;
        local.show(1, AdvertKind::Rewarded, events);
        EXPECT_TRUE(local.onScreen());
        EXPECT_TRUE(local.closable());  // early closing is allowed; it pays nothing
        // Split into two updates so that the time has to add up across calls: for 5.0 s neither
        // half of 2.5 s would be enough alone.
        local.update(c.watched / 2);
        local.update(c.watched / 2);
        EXPECT_TRUE(local.closeByUser());
        EXPECT_FALSE(local.onScreen());
        EXPECT_EQ(typesOf(events.take()), c.events);
    }
}

TEST(LocalAdvertsTest, AnInterstitialCanBeClosedAfterTwoSeconds) {
    LocalAdverts local(0);
    AdvertEvents events;
    local.show(3, AdvertKind::Interstitial, events);
    EXPECT_EQ(local.secondsLeft(), 2);
    local.update(1.5);
    // A refused close has to leave the advert up and queue nothing; the single Closed event
    // expected at the end would show a stray one from this attempt.
    EXPECT_FALSE(local.closeByUser());
    EXPECT_TRUE(local.onScreen());
    local.update(0.5);
    EXPECT_EQ(local.secondsLeft(), 0);
    EXPECT_TRUE(local.closeByUser());
    EXPECT_EQ(typesOf(events.take()), std::vector{AdvertEvent::Type::Closed});
}

TEST(LocalAdvertsTest, CardsShowTheGamesOwnOffers) {
    // A set ignores the order of the cards but still needs three different pictures, so a repeated
    // card would fail the comparison.
    std::set<std::string> pictures;
    for (int i = 0; i < 3; ++i) pictures.insert(LocalAdverts::cardFor(i).picture);
    EXPECT_EQ(pictures, (std::set<std::string>{"skin_300", "level_harder_current", "clock"}));
}

TEST(AdvertsTest, ShowsOnlyLoadedAdvertsOnceAndOneAtATime) {
    Adverts adverts(std::make_unique<ScriptedAdverts>(), {});
    auto never = adverts.create(AdvertKind::Rewarded, "u");
    adverts.show(never);  // never loaded
    EXPECT_FALSE(adverts.covering());

    auto first = adverts.create(AdvertKind::Rewarded, "u");
    auto second = adverts.create(AdvertKind::Interstitial, "u");
    adverts.load(first);
    adverts.load(second);
    // The request is remembered while the advert is loading, so covering() turns true only after
    // runEvents() has delivered the load.
    adverts.show(first);  // still loading: it comes up once it has loaded
    adverts.runEvents();
    EXPECT_TRUE(adverts.covering());
    adverts.show(second);  // the first is on screen: this one waits for a later show
    // Being refused does not use the advert up: it stays Loaded, and the later show(second)
    // succeeds.
    EXPECT_EQ(second->state(), Advert::State::Loaded);
    EXPECT_TRUE(adverts.watchToEnd());
    adverts.runEvents();
    EXPECT_EQ(first->state(), Advert::State::Closed);
    adverts.show(first);  // shown already
    EXPECT_FALSE(adverts.covering());
    adverts.show(second);
    EXPECT_TRUE(adverts.covering());
}

TEST(AdvertsTest, AnAdvertWithoutAUnitIdentifierFailsToLoad) {
    Adverts adverts(std::make_unique<ScriptedAdverts>(), {});
    auto advert = adverts.create(AdvertKind::Rewarded, "");
    adverts.load(advert);
    adverts.runEvents();
    EXPECT_EQ(advert->state(), Advert::State::Failed);
    adverts.show(advert);
    EXPECT_FALSE(adverts.covering());
}

TEST(AdvertsTest, AThrowingRewardHandlerIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> lines;
    // The sink captures a local vector by reference, so the previous sink must be back before the
    // test returns. It is restored ahead of the ASSERT, which can leave the function early.
    auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    Adverts adverts(std::make_unique<ScriptedAdverts>(), {});
    auto advert = adverts.create(AdvertKind::Rewarded, "unit-r");
    int ran = 0;
    // The throwing handler is subscribed first on purpose: the second one counting to 1 then shows
    // that the exception did not stop the remaining handlers.
    advert->subscribeEarnedReward([](Advert&, const AdvertReward&) { throw std::runtime_error("boom"); });
    advert->subscribeEarnedReward([&](Advert&, const AdvertReward&) { ++ran; });
    adverts.load(advert);
    adverts.runEvents();
    adverts.show(advert);
    adverts.watchToEnd();
    adverts.runEvents();
    Log::setSink(previous);
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("unit-r"), std::string::npos);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST_F(AdvertSettingsTest, SettingsComeFromTheAssetsAndTheDataFolderFileIsWrittenForThePlayer) {
    // There is no file in the data folder yet, so the values come from the assets and this call
    // also writes the player's copy.
    AdvertSettings s = AdvertSettings::forRun(folder / "assets", folder / "data");
    EXPECT_EQ(s.provider, "local");
    EXPECT_EQ(s.rewardedUnit, "test-r");
    EXPECT_EQ(s.interstitialUnit, "test-i");
    auto written = nlohmann::json::parse(std::ifstream(folder / "data/adverts.json"));
    EXPECT_EQ(written["rewardedUnit"], "test-r");

    // Opening the stream truncates the written copy. The new content leaves out one field, which
    // shows that the player's file is laid over the defaults field by field.
    std::ofstream(folder / "data/adverts.json") << R"({"provider": "none", "rewardedUnit": "mine"})";
    s = AdvertSettings::forRun(folder / "assets", folder / "data");
    EXPECT_EQ(s.provider, "none");
    EXPECT_EQ(s.rewardedUnit, "mine");
    EXPECT_EQ(s.interstitialUnit, "test-i");  // not in the player's file: the default
}

TEST_F(AdvertSettingsTest, BadSettingsNameTheFileAndFieldAndKeepTheDefaults) {
    struct Case {
        const char* content;
        const char* logged;
    };
    // These cover text that does not parse, a provider name that is not accepted, a value of the
    // wrong type, and valid JSON whose top level is an array.
    const Case cases[] = {{"{not json", "not a JSON object"},
                          {R"({"provider": "network"})", "field 'provider'"},
                          {R"({"rewardedUnit": 5})", "field 'rewardedUnit'"},
                          {R"([1, 2])", "not a JSON object"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        std::vector<std::string> lines;
        auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
        // Each pass overwrites the previous content, and exactly one line may be logged for it, so
        // a single mistake must not be reported twice.
        std::ofstream(folder / "data/adverts.json") << c.content;
        AdvertSettings s = AdvertSettings::forRun(folder / "assets", folder / "data");
        Log::setSink(previous);
        EXPECT_EQ(s.provider, "local");
        EXPECT_EQ(s.rewardedUnit, "test-r");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("adverts.json"), std::string::npos);
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
}

TEST(AdvertScriptTest, AdvertCommandsAreReadAndBadOnesNamed) {
    auto script = InputScript::parse("10 advert watch\n20 advert close\n", "s.txt");
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].argument, "watch");
    for (const char* bad : {"5 advert\n", "5 advert skip\n", "5 advert watch now\n"}) {
        SCOPED_TRACE(bad);
        try {
            InputScript::parse(bad, "s.txt");
            // Records the failure without throwing under the default settings, so the catch below
            // does not swallow it when a bad line is accepted.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("s.txt:1"), std::string::npos) << e.what();
        }
    }
}
