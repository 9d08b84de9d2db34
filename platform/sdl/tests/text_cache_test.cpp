#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/sdl/TextCache.h"
#include "tests/TempFolder.h"

using namespace tint;

// A broken copy of a font in the game's own folder falls back to the system's font of that name, as a
// missing copy does, instead of blanking every text in it; it is told once.
TEST(TextCache, ABrokenBundledFontFallsBackAsAMissingOneDoes) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TempFolder folder("tint-fonts");
    folder.write("fonts/DejaVuSans-Bold.ttf", "not a font at all");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    std::vector<std::string> log;
    auto previous = Log::setSink([&](LogLevel, const std::string& line) { log.push_back(line); });
    {
        Assets assets(folder.path());
        TextCache cache(renderer, assets);
        EXPECT_NE(cache.font("DejaVuSans-Bold", 20), nullptr);
        EXPECT_NE(cache.font("DejaVuSans-Bold", 30), nullptr);
        TextCache::Request request{"Play", "DejaVuSans-Bold", 20, 255, 255, 255, 0, 0};
        EXPECT_NE(cache.get(request).texture, nullptr);
    }
    Log::setSink(previous);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("fonts/DejaVuSans-Bold.ttf"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("using /usr/share/fonts"), std::string::npos) << log[0];
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
}
