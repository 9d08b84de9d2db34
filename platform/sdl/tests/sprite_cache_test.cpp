/*
 * Checks how sprites become textures: which files are refused, what is drawn instead, and how
 * large a picture is made. The cache tests write small good and bad files into a temporary folder,
 * ask a SpriteCache for them by name and size, and compare the textures and the log lines caught
 * by a replaced log sink. The drawing goes to a software renderer over a plain surface, so no
 * window is needed. The last test passes the shipped SVG files straight to the decoder.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/SpriteDecoder.h"
#include "tests/TempFolder.h"

using namespace tint;

// The declared size decides what a decoder allocates, so it is read and bounded first.
TEST(SpriteCache, PicturesDeclaringHugeSizesAreRefusedOrBounded) {
    TempFolder folder("tint-sprites");
    // The length is passed because the bytes contain zeros; without it the string would end at the
    // first one.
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
    // setSink hands back the sink it replaces. The new one writes to the local log, so the old one
    // is put back before this function ends.
    auto previous = Log::setSink([&](LogLevel, const std::string& line) { log.push_back(line); });
    {
        // The inner block ends the cache's life before the renderer is destroyed, as a renderer's
        // textures must not be used after it.
        Assets assets(folder.path());
        SpriteCache cache(renderer, assets);
        SDL_Texture* vast = cache.get("vast", 64);
        // Both names yield the same placeholder texture, and each is told once, which makes the
        // two log lines; "vast" was asked for first, so its line is log[0].
        EXPECT_EQ(vast, cache.get("no such sprite", 64)) << "a placeholder instead";
        ASSERT_EQ(log.size(), 2u);
        EXPECT_NE(log[0].find("declares 60000x60000"), std::string::npos) << log[0];
        SDL_Texture* thin = cache.get("thin", 2048);
        ASSERT_NE(thin, nullptr);
        int w = 0, h = 0;
        SDL_QueryTexture(thin, nullptr, nullptr, &w, &h);
        // The declared shape is a million times taller than wide. At the asked width of 2048 the
        // height must stay within 8192 rather than follow that ratio.
        EXPECT_LE(h, 4 * 2048);
        EXPECT_GE(h, 1);
    }
    Log::setSink(previous);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A missing or broken sprite is drawn as a placeholder (one picture for all, plain to see), named once
// in the log; an SVG cut short or too long for its decoder to finish in a blink is broken.
TEST(SpriteCache, MissingAndBrokenSpritesAreDrawnAsAPlaceholderAndToldOnce) {
    TempFolder folder("tint-sprites");
    const std::string whole =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='5'/>"
        "<rect y='5' width='10' height='5' fill='red'/></svg>";
    folder.write("sprites/whole.svg", whole);
    folder.write("sprites/cut.svg", whole.substr(0, whole.size() / 2));
    // The loop adds path steps until the text reaches 307200 bytes, over the 262144 that the
    // decoder accepts. The file is otherwise closed properly, so its length alone is to blame.
    std::string path = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><path d='M0 0";
    while (path.size() < 300 * 1024) path += " L1 1 L0 1";
    folder.write("sprites/long.svg", path + "'/></svg>");
    folder.write("sprites/text.svg", "not a picture");
    folder.write("sprites/buried.svg", "<p>" + whole + "</p>");  // an <svg> that is not the root
    // The quote after "#5r=" ends the attribute early and leaves a stray red' in the tag.
    folder.write("sprites/mangled.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                        "<rect width='10' fill='#5r='red'/></svg>");
    folder.write("sprites/huge.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><defs>"
                                     "<linearGradient id='g' y1='-1e300%'><stop offset='0'/></linearGradient></defs>"
                                     "<rect width='10' height='10' fill='url(#g)'/></svg>");
    // What may rightly stand ahead of the root, such as an XML declaration and a comment, must not
    // get a picture refused, unlike the <p> around "buried".
    folder.write("sprites/prolog.svg", "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- a note -->\n" + whole);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    std::vector<std::string> log;
    auto previous = Log::setSink([&](LogLevel, const std::string& line) { log.push_back(line); });
    {
        Assets assets(folder.path());
        SpriteCache cache(renderer, assets);
        // Any failed sprite gives this same texture, so its pointer is what the cases below
        // compare with.
        SDL_Texture* placeholder = cache.get("missing", 64);
        ASSERT_NE(placeholder, nullptr);
        int w = 0, h = 0;
        SDL_QueryTexture(placeholder, nullptr, nullptr, &w, &h);
        // The placeholder keeps its own 16 pixel width although 64 was asked for.
        EXPECT_EQ(w, 16);
        // Each broken file is paired with a phrase that its log line must contain, so it has to be
        // refused for the right reason.
        const std::pair<const char*, const char*> broken[] = {
            {"cut", "cut short"}, {"long", "at most 256 KB"}, {"text", "not an SVG picture"},
            {"buried", "first element must be <svg>"}, {"mangled", "not well formed"},
            {"huge", "exponent or beyond 1000000"}};
        for (auto [name, why] : broken) {
            SCOPED_TRACE(name);
            log.clear();
            EXPECT_EQ(cache.get(name, 64), placeholder);
            // A second size must not bring a second log line: the failure is told per sprite, not
            // per size.
            EXPECT_EQ(cache.get(name, 128), placeholder);
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find(std::string("sprite '") + name + "'"), std::string::npos) << log[0];
            EXPECT_NE(log[0].find(why), std::string::npos) << log[0];
            EXPECT_NE(log[0].find("placeholder"), std::string::npos) << log[0];
        }
        log.clear();
        EXPECT_NE(cache.get("whole", 64), placeholder);
        EXPECT_NE(cache.get("prolog", 64), placeholder);
        EXPECT_TRUE(log.empty()) << (log.empty() ? "" : log[0]);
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
        // Small sizes may be made up to twice as large, with 32 always allowed; from 256 up the
        // spare is at most 15%, so 1280 may become 1472 but not 2048.
        EXPECT_LE(raster, drawn < 256 ? std::max(32.f, drawn * 2) : drawn * 1.15f) << drawn;
    }
    // 2048 is the upper limit, so a picture drawn larger than that is stretched.
    EXPECT_EQ(SpriteCache::bucketFor(5000), 2048);
}

// The checks in front of SDL_image's reader pass every picture the game ships.
TEST(SpriteDecoder, EveryShippedSvgPassesTheChecks) {
    std::filesystem::path sprites = std::filesystem::path(TINT_FIXTURES) / ".." / ".." / "assets" / "sprites";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sprites)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this line from being parsed as a
        // function declaration.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string problem;
        tint::SpriteDecoder::Surface surface = tint::SpriteDecoder::svg(bytes, entry.path(), 32, nullptr, problem);
        EXPECT_NE(surface, nullptr) << problem;
        ++checked;
    }
    // Without this the test would also pass if the folder held few pictures or none, as the loop
    // would have little to check.
    EXPECT_GT(checked, 100);
}
