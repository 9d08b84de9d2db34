#include "platform/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/sdl/SpriteDiskCache.h"

namespace tint {

namespace {
constexpr int kMinBucket = 32;
constexpr int kFineFrom = 256;
constexpr int kMaxBucket = 2048;
// A picture declaring more than this is refused before it is decoded: the declared size alone
// decides what the decoder allocates.
constexpr std::uint32_t kMaxPngSide = 4096;
// An SVG is rasterised at most this many times taller than wide, however it declares its size.
constexpr int kMaxSvgAspect = 4;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The size in the PNG's header chunk, checked before anything is decoded.
bool pngSizeAllowed(const std::string& bytes, const std::filesystem::path& file, std::string& problem) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        problem = file.string() + " is not a PNG picture";
        return false;
    }
    std::uint32_t w = bigEndian(bytes, 16), h = bigEndian(bytes, 20);
    if (w == 0 || h == 0 || w > kMaxPngSide || h > kMaxPngSide) {
        problem = file.string() + " declares " + std::to_string(w) + "x" + std::to_string(h) +
                  " pixels; sprites may be at most " + std::to_string(kMaxPngSide) + " on a side";
        return false;
    }
    return true;
}

SDL_Surface* decodePng(const std::string& bytes, const std::filesystem::path& file, std::string& problem) {
    if (!pngSizeAllowed(bytes, file, problem)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) problem = "cannot load " + file.string() + ": " + IMG_GetError();
    return surface;
}

// SDL_image keeps (leaks) its parse of a file that holds no picture, so such files stop here.
// Both sides are bounded, so a picture declaring a huge or absurdly thin size stays small.
SDL_Surface* rasterise(const std::string& svg, const std::filesystem::path& file, int width,
                       const SpriteDiskCache* disk, std::string& problem) {
    if (svg.find("<svg") == std::string::npos) {
        problem = file.string() + " is not an SVG picture";
        return nullptr;
    }
    if (SDL_Surface* cached = disk ? disk->load(svg, width) : nullptr) return cached;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, width * kMaxSvgAspect) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) problem = "cannot load " + file.string() + ": " + IMG_GetError();
    if (surface && disk) disk->store(svg, width, surface);
    return surface;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), assets_(assets) {}

void SpriteCache::useDiskCache(const std::filesystem::path& folder) {
    disk_ = folder.empty() ? nullptr : std::make_unique<SpriteDiskCache>(folder);
}

SpriteCache::~SpriteCache() {
    for (auto& [name, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

// Small sprites at powers of two; bigger ones in steps of an eighth of the power of two below, so
// a background is rasterised near the size it covers (not at 2048 for a 1280-pixel screen) and a
// sprite that keeps growing is made again at most eight times a doubling.
int SpriteCache::bucketFor(float pixels) {
    int bucket = kMinBucket;
    while (bucket < pixels && bucket < kFineFrom) bucket *= 2;
    if (bucket >= pixels) return bucket;
    if (pixels >= kMaxBucket) return kMaxBucket;
    int power = kFineFrom;
    while (power * 2 < pixels) power *= 2;
    int step = power / 8;
    int wanted = static_cast<int>(std::ceil(pixels));
    return std::min((wanted + step - 1) / step * step, kMaxBucket);
}

void SpriteCache::reportOnce(const std::string& name, const std::string& problem) {
    if (reported_.insert(name).second)
        Log::warning("sprite '" + name + "': " + problem + "; it is not drawn");
}

SDL_Texture* SpriteCache::load(const std::string& name, int bucket, bool& vector) {
    auto file = assets_.sprite(name);
    if (!file) {
        reportOnce(name, "no such file in sprites/");
        return nullptr;
    }
    vector = file->extension() == ".svg";
    std::string problem;
    SDL_Surface* surface = nullptr;
    if (std::optional<std::string> bytes = DataFile::read(*file, problem))
        surface = vector ? rasterise(*bytes, *file, bucket, disk_.get(), problem)
                         : decodePng(*bytes, *file, problem);
    if (!surface) {
        reportOnce(name, problem);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        reportOnce(name, std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* SpriteCache::get(const std::string& name, float pixels) {
    if (reported_.contains(name)) return nullptr;
    int bucket = bucketFor(pixels);
    auto it = entries_.find(name);
    if (it != entries_.end() && (it->second.bucket >= bucket || !it->second.vector))
        return it->second.texture;
    bool vector = false;
    SDL_Texture* texture = load(name, bucket, vector);
    if (!texture) return it != entries_.end() ? it->second.texture : nullptr;
    if (it != entries_.end() && it->second.texture) {
        SDL_DestroyTexture(it->second.texture);
        ++replaced_;
    }
    entries_[name] = {texture, bucket, vector};
    return texture;
}

}  // namespace tint
