#include "platform/sdl/SpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/sdl/SpriteDecoder.h"
#include "platform/sdl/SpriteDiskCache.h"

namespace tint {

namespace {
constexpr int kMinBucket = 32;
constexpr int kFineFrom = 256;
constexpr int kMaxBucket = 2048;
// The picture drawn for a sprite that is missing or broken: a magenta and black checkerboard that
// no art uses, so the gap is plain to see while the game plays on.
constexpr int kPlaceholderSide = 16;
constexpr int kPlaceholderSquare = 4;
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), assets_(assets) {}

void SpriteCache::useDiskCache(const std::filesystem::path& folder) {
    // An empty folder switches the disk cache off; textures already loaded stay.
    disk_ = folder.empty() ? nullptr : std::make_unique<SpriteDiskCache>(folder);
}

SpriteCache::~SpriteCache() {
    for (auto& [name, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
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
        Log::warning("sprite '" + name + "': " + problem + "; it is drawn as a placeholder");
}

SDL_Texture* SpriteCache::placeholder() {
    if (placeholder_) return placeholder_;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSide, kPlaceholderSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < kPlaceholderSide; ++y)
        for (int x = 0; x < kPlaceholderSide; ++x) {
            bool magenta = (x / kPlaceholderSquare + y / kPlaceholderSquare) % 2 == 0;
            SDL_Rect cell{x, y, 1, 1};
            SDL_FillRect(surface, &cell,
                         magenta ? SDL_MapRGBA(surface->format, 255, 0, 255, 255)
                                 : SDL_MapRGBA(surface->format, 0, 0, 0, 255));
        }
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    return placeholder_;
}

SDL_Texture* SpriteCache::load(const std::string& name, int bucket, bool& vector) {
    auto file = assets_.sprite(name);
    if (!file) {
        reportOnce(name, "no such file in sprites/");
        return nullptr;
    }
    vector = file->extension() == ".svg";
    std::string problem;
    SpriteDecoder::Surface surface;
    if (std::optional<std::string> bytes = DataFile::read(*file, problem))
        surface = vector ? SpriteDecoder::svg(*bytes, *file, bucket, disk_.get(), problem)
                         : SpriteDecoder::png(*bytes, *file, problem);
    if (!surface) {
        reportOnce(name, problem);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    surface.reset();
    if (!texture) {
        reportOnce(name, std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* SpriteCache::get(const std::string& name, float pixels) {
    if (reported_.contains(name)) {
        auto known = entries_.find(name);
        return known != entries_.end() && known->second.texture ? known->second.texture : placeholder();
    }
    int bucket = bucketFor(pixels);
    auto it = entries_.find(name);
    if (it != entries_.end() && (it->second.bucket >= bucket || !it->second.vector))
        return it->second.texture;
    bool vector = false;
    SDL_Texture* texture = load(name, bucket, vector);
    if (!texture) return it != entries_.end() && it->second.texture ? it->second.texture : placeholder();
    if (it != entries_.end() && it->second.texture) {
        SDL_DestroyTexture(it->second.texture);
        ++replaced_;
    }
    entries_[name] = {texture, bucket, vector};
    return texture;
}

}  // namespace tint
