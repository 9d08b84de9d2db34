#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace tint {

class Assets;
class SpriteDiskCache;

// Sprite textures by name. SVGs are rasterised at a size just covering the largest size they are
// drawn at (see bucketFor), and raised (never lowered) when one is drawn bigger; PNGs load once.
class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, const Assets& assets);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // A texture at least `pixels` wide where the source allows; for a missing or broken sprite
    // (logged once per name) a placeholder.
    SDL_Texture* get(const std::string& name, float pixels);

    static int bucketFor(float pixels);
    // Rasterised SVGs are kept in `folder` across runs (empty: none).
    void useDiskCache(const std::filesystem::path& folder);
    // How many textures this cache has destroyed (replaced by bigger ones) so far.
    std::uint64_t replaced() const { return replaced_; }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int bucket = 0;
        bool vector = false;
    };
    SDL_Texture* load(const std::string& name, int bucket, bool& vector);
    void reportOnce(const std::string& name, const std::string& problem);
    SDL_Texture* placeholder();

    SDL_Renderer* renderer_;
    const Assets& assets_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> reported_;
    std::uint64_t replaced_ = 0;
    SDL_Texture* placeholder_ = nullptr;
    std::unique_ptr<SpriteDiskCache> disk_;
};

}  // namespace tint
