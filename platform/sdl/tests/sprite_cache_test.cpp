#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/sdl/SpriteCache.h"
#include "tests/TempFolder.h"

using namespace tint;

// The declared size decides what a decoder allocates, so it is read and bounded first.
TEST(SpriteCache, PicturesDeclaringHugeSizesAreRefusedOrBounded) {
    TempFolder folder("tint-sprites");
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29);
    png += std::string(45, '\0');  // 74 bytes declaring 60000x60000
    folder.write("sprites/vast.png", png);
    folder.write("sprites/thin.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1000000'><rect width='1' "
                 "height='1000000'/></svg>");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    std::vector<std::string> log;
    auto previous = Log::setSink([&](LogLevel, const std::string& line) { log.push_back(line); });
    {
        Assets assets(folder.path());
        SpriteCache cache(renderer, assets);
        EXPECT_EQ(cache.get("vast", 64), nullptr);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("declares 60000x60000"), std::string::npos) << log[0];
        SDL_Texture* thin = cache.get("thin", 2048);
        ASSERT_NE(thin, nullptr);
        int w = 0, h = 0;
        SDL_QueryTexture(thin, nullptr, nullptr, &w, &h);
        EXPECT_LE(h, 4 * 2048);
        EXPECT_GE(h, 1);
    }
    Log::setSink(previous);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A picture is rasterised to cover its drawn size, and a big one without much to spare: a
// background covering a 1280x720 screen must not be made at 2048 on a side.
TEST(SpriteCache, RasterSizeCoversTheDrawnSizeClosely) {
    for (float drawn = 1; drawn <= 2048; drawn += 7.5f) {
        int raster = SpriteCache::bucketFor(drawn);
        EXPECT_GE(raster, drawn);
        EXPECT_LE(raster, drawn < 256 ? std::max(32.f, drawn * 2) : drawn * 1.15f) << drawn;
    }
    EXPECT_EQ(SpriteCache::bucketFor(5000), 2048);
}
