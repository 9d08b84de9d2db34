#include "platform/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/sdl/SpriteDiskCache.h"

namespace tint {

namespace {
constexpr int kMinBucket = 32;
constexpr int kMaxBucket = 2048;

// SDL_image keeps (leaks) its parse of a file that holds no picture, so such files stop here.
SDL_Surface* rasterise(const std::filesystem::path& file, int width, const SpriteDiskCache* disk,
                       std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot read " + file.string();
        return nullptr;
    }
    // Reading through the stream buffer never sets the stream's end-of-file flag; ask the buffer.
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        problem = "cannot read " + file.string();
        return nullptr;
    }
    if (svg.find("<svg") == std::string::npos) {
        problem = file.string() + " is not an SVG picture";
        return nullptr;
    }
    if (SDL_Surface* cached = disk ? disk->load(svg, width) : nullptr) return cached;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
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

int SpriteCache::bucketFor(float pixels) {
    int bucket = kMinBucket;
    while (bucket < pixels && bucket < kMaxBucket) bucket *= 2;
    return bucket;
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
    if (vector) {
        surface = rasterise(*file, bucket, disk_.get(), problem);
    } else {
        surface = IMG_Load(file->string().c_str());
        if (!surface) problem = "cannot load " + file->string() + ": " + IMG_GetError();
    }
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
