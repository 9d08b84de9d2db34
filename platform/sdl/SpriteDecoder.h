#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace tint {

class SpriteDiskCache;

// Sprite files into pictures, each checked before a decoder sees it, so that no file under the
// data-file cap can stall a load or be drawn in part: a PNG by the size its header declares, an SVG
// by its length (the SVG decoder's time grows faster than the file) and by its closing tag (a file
// cut short would be drawn half).
class SpriteDecoder {
  public:
    // Frees the surface, and the file pages its pixels lie in when it was read from the disk cache.
    struct FreeSurface {
        void* mapped = nullptr;
        std::size_t mappedBytes = 0;
        void operator()(SDL_Surface* surface) const;
    };
    using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

    // Forty times the largest shipped sprite; a file this long still decodes in a blink.
    static constexpr std::size_t kMaxSvgBytes = 256 * 1024;
    static constexpr unsigned kMaxPngSide = 4096;

    // Null, with `problem` naming the file, when it is refused or cannot be decoded.
    static Surface png(const std::string& bytes, const std::filesystem::path& file, std::string& problem);
    // Rasterised `width` wide (at most four times as tall), through `disk` when given.
    static Surface svg(const std::string& bytes, const std::filesystem::path& file, int width,
                       const SpriteDiskCache* disk, std::string& problem);
};

}  // namespace tint
