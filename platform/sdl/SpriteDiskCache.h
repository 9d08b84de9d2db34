#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl/SpriteDecoder.h"

struct SDL_Surface;

namespace tint {

// Rasterised SVG sprites kept on disk between runs, keyed by the file's content and the width
// asked for, so a start does not rasterise again what an earlier one did. Files hold the raw
// ARGB pixels behind a short header; one that does not match is ignored and written again.
class SpriteDiskCache {
  public:
    explicit SpriteDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // $XDG_CACHE_HOME/tintmaze/sprites, or ~/.cache/tintmaze/sprites; empty without either.
    static std::filesystem::path defaultFolder();

    // The cached picture, or null when there is no usable entry. Its pixels are the file's pages,
    // mapped: made into a texture at once, a picture costs no zeroed buffer and no copy into one.
    SpriteDecoder::Surface load(const std::string& svg, int width) const;
    // Best effort: a cache that cannot be written only costs the next start some time.
    void store(const std::string& svg, int width, SDL_Surface* surface) const;

  private:
    std::filesystem::path fileFor(const std::string& svg, int width) const;
    std::filesystem::path folder_;
};

}  // namespace tint
