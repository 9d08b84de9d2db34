/*
 * Checks which SDL events an advert overlay keeps from the game while an interstitial is showing,
 * and when one of them may close it. The fixture loads and shows an advert through Adverts, then
 * the tests pass hand-made events to the overlay and move the provider's time on by hand. Both
 * tests start with the advert covering the screen.
 */
#include <gtest/gtest.h>

#include "platform/sdl/AdvertOverlay.h"
#include "platform/ads/Adverts.h"
#include "platform/ads/LocalAdverts.h"
#include "platform/core/Assets.h"

using namespace tint;

namespace {

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event click(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(x);
    e.button.y = static_cast<int>(y);
    return e;
}

// An interstitial of the local provider on screen, with the overlay that takes the input.
class OverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Ownership of the provider moves into adverts, so local is a plain pointer for driving
        // its time and is valid only while adverts lives.
        auto provider = std::make_unique<LocalAdverts>(0);
        local = provider.get();
        adverts = std::make_unique<Adverts>(std::move(provider), AdvertSettings{"local", "r", "i"});
        overlay.setScreen({1280, 720}, {1, 1});
        auto advert = adverts->create(AdvertKind::Interstitial, "i");
        adverts->load(advert);
        // Loading finishes through runEvents, so it is polled for at most 200 rounds of 2 ms; a
        // load that never completes then fails the assertion below instead of hanging.
        for (int i = 0; i < 200 && !advert->isLoaded(); ++i) {
            SDL_Delay(2);
            adverts->runEvents();
        }
        adverts->show(advert);
        ASSERT_TRUE(adverts->covering());
    }
    Assets assets{TINT_SOURCE_ASSETS};
    AdvertOverlay overlay{nullptr, assets};
    LocalAdverts* local = nullptr;
    std::unique_ptr<Adverts> adverts;
};

}  // namespace

TEST_F(OverlayTest, InputGoesToTheAdvertAndClosesItOnlyOnceAllowed) {
    SDL_FRect box = overlay.closeBox();
    struct Case {
        SDL_Event event;
        bool consumed;
    };
    // F11 is the one event here that the overlay leaves for others to handle.
    const Case early[] = {{keyDown(SDLK_ESCAPE), true},
                          {click(box.x + box.w / 2, box.y + box.h / 2), true},
                          {click(100, 600), true},
                          {keyDown(SDLK_LEFT), true},
                          {keyDown(SDLK_F11), false}};
    for (const Case& c : early) {
        EXPECT_EQ(overlay.handle(c.event, *adverts), c.consumed);
        EXPECT_TRUE(adverts->covering());  // an interstitial stays for its first two seconds
    }
    local->update(2.0);
    EXPECT_TRUE(overlay.handle(click(100, 600), *adverts));
    EXPECT_TRUE(adverts->covering());  // only the close button closes it
    // Two pixels inside the corner, so the cut to whole pixels in click still lands in the box.
    EXPECT_TRUE(overlay.handle(click(box.x + 2, box.y + 2), *adverts));
    EXPECT_FALSE(adverts->covering());
}

TEST_F(OverlayTest, EscapeClosesOnceAllowed) {
    local->update(2.5);
    EXPECT_TRUE(overlay.handle(keyDown(SDLK_ESCAPE), *adverts));
    EXPECT_FALSE(adverts->covering());
}
