/*
 * Turns each quad into four vertices and six indices, and draws the gathered run when the texture
 * changes or flush is called. A flush leaves the buffers empty and no texture held.
 */
#include "platform/sdl/QuadBatch.h"

#include <SDL.h>

#include <algorithm>

namespace tint {

namespace {
Uint8 channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

QuadBatch::QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

QuadBatch::~QuadBatch() = default;

void QuadBatch::add(SDL_Texture* texture, const Quad& q) {
    SDL_Color c{channel(q.color.r), channel(q.color.g), channel(q.color.b), channel(q.color.a)};
    if (c.a == 0) return;
    // flush draws with texture_ and then nulls it, so the new texture may be stored only
    // afterwards.
    if (texture != texture_) flush();
    texture_ = texture;
    const float us[4] = {q.u0, q.u1, q.u1, q.u0};
    const float vs[4] = {q.v0, q.v0, q.v1, q.v1};
    int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({{q.corners[i].x, q.corners[i].y}, c, {us[i], vs[i]}});
    // Two triangles sharing the diagonal from corner 0 to corner 2; a run's second quad gets 4, 5,
    // 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void QuadBatch::flush() {
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++calls_;
    }
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
}

}  // namespace tint
