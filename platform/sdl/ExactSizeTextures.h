#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace tint {

struct Quad;

// Copies of sprite textures at exactly the size they are drawn at. SDL's software renderer blends
// an unscaled picture many times faster than a scaled one, and copies one without see-through
// pixels faster still, so upright sprites are drawn from such a copy there. A copy is made once a
// size has been asked for in two frames running (a sprite that grows every frame gets none), and
// dropped after a frame without it.
class ExactSizeTextures {
  public:
    explicit ExactSizeTextures(SDL_Renderer* renderer);
    ~ExactSizeTextures();
    ExactSizeTextures(const ExactSizeTextures&) = delete;
    ExactSizeTextures& operator=(const ExactSizeTextures&) = delete;

    // Whether copies pay off with this renderer (only the software one scales slowly).
    bool wanted() const { return wanted_; }
    // `source` scaled to w×h pixels, or null (not made yet, or cannot be). A copy without a
    // see-through pixel is drawn unblended, so it serves only quads drawn at full alpha.
    // `sourcesReplaced` counts the source textures destroyed so far: a new one may reuse an old
    // one's address. `opaque` tells whether the copy returned hides what lies below it.
    SDL_Texture* get(SDL_Texture* source, int w, int h, bool fullAlpha, std::uint64_t sourcesReplaced,
                     bool& opaque);
    void endFrame();
    // Snaps a quad that stands upright (unturned, perhaps mirrored) to whole pixels, with its size
    // in pixels; false for a turned quad or an impossible size.
    static bool snapUpright(Quad& q, int& w, int& h);

  private:
    struct Copy {
        SDL_Texture* source = nullptr;
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;
        bool usedNow = false, usedBefore = false, opaque = false;
        bool before(const Copy& o) const;
    };
    SDL_Texture* make(SDL_Texture* source, int w, int h, bool& opaque);
    void clear();

    SDL_Renderer* renderer_;
    bool wanted_ = false;
    std::uint64_t sourcesReplaced_ = 0;
    // Sorted by source and size; a vector keeps its room, so a settled frame allocates nothing.
    std::vector<Copy> copies_;
};

}  // namespace tint
