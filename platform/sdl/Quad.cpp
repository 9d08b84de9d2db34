/*
 * Turns a quad into two coloured, optionally textured triangles for SDL, and builds axis-aligned
 * quads whose corners run in the order drawQuad expects.
 */
#include "platform/sdl/Quad.h"

#include <SDL.h>

#include <algorithm>

namespace tint {

namespace {
Uint8 channel(float v) {
    // Clamped first, then rounded by adding a half: 0.5 gives 128, and 1.2 gives 255.
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& q) {
    SDL_Color c{channel(q.color.r), channel(q.color.g), channel(q.color.b), channel(q.color.a)};
    if (c.a == 0) return;
    const float us[4] = {q.u0, q.u1, q.u1, q.u0};
    const float vs[4] = {q.v0, q.v0, q.v1, q.v1};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{q.corners[i].x, q.corners[i].y}, c, {us[i], vs[i]}};
    // The triangles share the diagonal from corner 0 to corner 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
}

Quad rectQuad(float x, float y, float w, float h, Color color) {
    Quad q;
    q.corners[0] = {x, y};
    q.corners[1] = {x + w, y};
    q.corners[2] = {x + w, y + h};
    q.corners[3] = {x, y + h};
    q.color = color;
    return q;
}

}  // namespace tint
