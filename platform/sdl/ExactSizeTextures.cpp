/*
 * Keeps pre-scaled copies of textures, keyed by source, width and height. snapUpright gives a
 * quad's size in whole pixels, the form get takes; get records each request and returns a copy
 * once the same key was also used in the previous frame. endFrame ages the entries and destroys
 * the unused ones, so it has to run once per frame. The copies are owned here, the sources are
 * not.
 */
#include "platform/sdl/ExactSizeTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/Quad.h"

namespace tint {

namespace {
// Reads the target back once: a picture without a see-through pixel is copied, not blended.
bool targetOpaque(SDL_Renderer* renderer, int w, int h) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // A failed read counts as not opaque: the copy is then blended, which still looks right.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        return false;
    return std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0xff; });
}
}  // namespace

ExactSizeTextures::ExactSizeTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    wanted_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

ExactSizeTextures::~ExactSizeTextures() {
    // Must run while the renderer lives, since destroying an SDL renderer frees its textures too.
    clear();
}

bool ExactSizeTextures::Copy::before(const Copy& o) const {
    // std::less orders unrelated pointers, which a plain < does not guarantee.
    if (source != o.source) return std::less<SDL_Texture*>()(source, o.source);
    return w != o.w ? w < o.w : h < o.h;
}

void ExactSizeTextures::clear() {
    for (auto& copy : copies_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    copies_.clear();
}

SDL_Texture* ExactSizeTextures::get(SDL_Texture* source, int w, int h, bool fullAlpha,
                                    std::uint64_t sourcesReplaced, bool& opaque) {
    // Keys hold source addresses, so once a source has been destroyed a key may match a different
    // picture; all copies are dropped.
    if (sourcesReplaced != sourcesReplaced_) {
        clear();
        sourcesReplaced_ = sourcesReplaced;
    }
    Copy key{source, w, h};
    auto it = std::lower_bound(copies_.begin(), copies_.end(), key,
                               [](const Copy& a, const Copy& b) { return a.before(b); });
    if (it == copies_.end() || key.before(*it)) it = copies_.insert(it, key);
    Copy& copy = *it;
    copy.usedNow = true;
    // An entry first asked for in frame 1 is only recorded; in frame 2 its texture is made; if
    // frame 3 does not ask for it, that frame's endFrame destroys it. A failed make leaves null
    // and is tried again on the next request.
    if (!copy.texture && copy.usedBefore) copy.texture = make(source, w, h, copy.opaque);
    opaque = copy.texture && copy.opaque;
    if (copy.opaque && !fullAlpha) return nullptr;
    return copy.texture;
}

// Drawn without blending, so the copy keeps the source's own colours and alpha.
SDL_Texture* ExactSizeTextures::make(SDL_Texture* source, int w, int h, bool& opaque) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // The target and the source's blend mode and modulation are shared state, saved here and
    // restored on success and failure alike.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &mode);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    bool drawn =
        SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
    // Has to come before the old target is set back, as the pixels are read from whatever target
    // is current.
    opaque = drawn && targetOpaque(renderer_, w, h);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return copy;
}

void ExactSizeTextures::endFrame() {
    // erase_if keeps the order of what remains, so copies_ stays sorted for lower_bound.
    std::erase_if(copies_, [](Copy& copy) {
        if (copy.usedNow) {
            copy.usedBefore = true;
            copy.usedNow = false;
            return false;
        }
        if (copy.texture) SDL_DestroyTexture(copy.texture);
        return true;
    });
}

// Each side is rounded on its own, so equal sprites keep one size wherever they stand.
bool ExactSizeTextures::snapUpright(Quad& q, int& w, int& h) {
    constexpr float kSlack = 0.01f;
    Vec2* c = q.corners;
    if (std::abs(c[0].y - c[1].y) > kSlack || std::abs(c[0].x - c[3].x) > kSlack) return false;
    float dx = c[1].x - c[0].x, dy = c[3].y - c[0].y;
    w = static_cast<int>(std::lround(std::abs(dx)));
    h = static_cast<int>(std::lround(std::abs(dy)));
    constexpr int kLargest = 4096;
    if (w <= 0 || h <= 0 || w > kLargest || h > kLargest) return false;
    // The far edge follows from the rounded size, not from its own position: a side from 10.4 to
    // 30.7 becomes 10 to 30. A mirrored quad keeps its direction through the sign, while w and h
    // stay positive.
    float sx = dx < 0 ? -static_cast<float>(w) : static_cast<float>(w);
    float sy = dy < 0 ? -static_cast<float>(h) : static_cast<float>(h);
    Vec2 origin{std::round(c[0].x), std::round(c[0].y)};
    c[0] = origin;
    c[1] = {origin.x + sx, origin.y};
    c[2] = {origin.x + sx, origin.y + sy};
    c[3] = {origin.x, origin.y + sy};
    return true;
}

}  // namespace tint
