/*
 * Loads sprites by name as SDL textures and keeps one texture per name. Vector sprites are drawn
 * at a width from a ladder of doubling steps, and drawn again when a larger step is asked for;
 * other images are loaded once at their own size. A failed load is logged once per name.
 */
#include "platform/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace tint {

namespace {
constexpr int kMinBucket = 32;
constexpr int kMaxBucket = 2048;
}  // namespace

// The renderer must still exist here, since destroying it frees its textures as well.
SpriteCache::~SpriteCache() {
    for (auto& [name, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

// Rounds up to the next step, so small changes of size reuse a texture: 100 gives 128, and
// anything above 2048 gives 2048.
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
    SDL_Surface* surface = nullptr;
    if (vector) {
        if (SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb")) {
            // A height of 0 lets SDL_image keep the drawing's proportions.
            surface = IMG_LoadSizedSVG_RW(rw, bucket, 0);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(file->string().c_str());
    }
    if (!surface) {
        reportOnce(name, std::string("cannot load ") + file->string() + ": " + IMG_GetError());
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
    // A vector texture made at 128 also serves 64, but not 256.
    if (it != entries_.end() && (it->second.bucket >= bucket || !it->second.vector))
        return it->second.texture;
    bool vector = false;
    SDL_Texture* texture = load(name, bucket, vector);
    if (!texture) return it != entries_.end() ? it->second.texture : nullptr;
    // The old texture goes only once its replacement exists. Callers must not hold a returned
    // pointer across a later get() for the same name.
    if (it != entries_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
    entries_[name] = {texture, bucket, vector};
    return texture;
}

}  // namespace tint
