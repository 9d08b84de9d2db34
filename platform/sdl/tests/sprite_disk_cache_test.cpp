/*
 * Checks that SpriteDiskCache gives back rasterised pictures exactly, and only for the SVG text
 * and width they were stored under. Tests store a small generated surface, then load it, change
 * the key or damage the file on disk, and expect either the same pixels or a null result. Surfaces
 * from picture() are freed by the test that made them.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/SpriteDiskCache.h"

using namespace tint;

namespace {
namespace fs = std::filesystem;

const std::string kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'/>";

// Gives each pixel its own value, its index with the top bit set, so a shifted or swapped pixel
// shows. The pitch is in bytes, hence the division by 4.
SDL_Surface* picture(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                0x80000000u | static_cast<Uint32>(y * w + x);
    return s;
}

// The process id and test name keep tests that run side by side out of each other's folders. The
// folder is only named here, not created, so store() has to make it.
class SpriteDiskCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("tint_sprite_cache_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(SpriteDiskCacheTest, AStoredPictureComesBackForTheSameFileAndWidthOnly) {
    SpriteDiskCache cache(folder / "sprites");
    EXPECT_EQ(cache.load(kSvg, 4), nullptr);
    SDL_Surface* stored = picture(4, 2);
    cache.store(kSvg, 4, stored);
    // A new cache object on the same folder shows that the picture comes from disk and not from
    // the first object's memory.
    auto loaded = SpriteDiskCache(folder / "sprites").load(kSvg, 4);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->w, 4);
    ASSERT_EQ(loaded->h, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(static_cast<Uint32*>(loaded->pixels)[y * loaded->pitch / 4 + x],
                      static_cast<Uint32*>(stored->pixels)[y * stored->pitch / 4 + x]);
    loaded.reset();
    SDL_FreeSurface(stored);
    EXPECT_EQ(cache.load(kSvg, 8), nullptr);
    EXPECT_EQ(cache.load(kSvg + " ", 4), nullptr);
}

// A damaged entry is a miss, never a wrong picture; storing again mends it.
TEST_F(SpriteDiskCacheTest, ADamagedEntryIsAMissAndIsWrittenAgain) {
    SpriteDiskCache cache(folder);
    SDL_Surface* stored = picture(4, 2);
    cache.store(kSvg, 4, stored);
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::path entry = fs::directory_iterator(folder)->path();
    // The sizes go down, so each step cuts the file; resize_file would fill a growing one with
    // zeros.
    for (auto size : {fs::file_size(entry) - 1, std::uintmax_t{3}, std::uintmax_t{0}}) {
        SCOPED_TRACE(size);
        fs::resize_file(entry, size);
        EXPECT_EQ(cache.load(kSvg, 4), nullptr);
    }
    std::ofstream(entry, std::ios::app) << "x";
    EXPECT_EQ(cache.load(kSvg, 4), nullptr);
    cache.store(kSvg, 4, stored);
    EXPECT_NE(cache.load(kSvg, 4), nullptr);
    SDL_FreeSurface(stored);
}

// With an empty path, store() must be harmless and load() must miss.
TEST(SpriteDiskCache, NoFolderMeansNoCache) {
    SpriteDiskCache cache({});
    SDL_Surface* s = picture(4, 2);
    cache.store(kSvg, 4, s);
    EXPECT_EQ(cache.load(kSvg, 4), nullptr);
    SDL_FreeSurface(s);
}
}  // namespace
