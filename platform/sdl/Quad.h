#pragma once

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tint {

// A textured, tinted quad in window pixels (y down). Corners go top-left, top-right,
// bottom-right, bottom-left; uv is the texture's part shown, (u0, v0) at the top-left corner.
struct Quad {
    Vec2 corners[4];
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color color{1, 1, 1, 1};
};

// Draws with the texture, or a solid rectangle of the colour when the texture is null.
void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad);
// An axis-aligned quad from its top-left corner and size.
Quad rectQuad(float x, float y, float w, float h, Color color);

}  // namespace tint
