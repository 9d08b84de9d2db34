#pragma once

#include <vector>

#include "platform/sdl/Quad.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace tint {

// Gathers quads in drawing order and hands each run of quads that share a texture to the renderer
// in one geometry call: the software renderer pays per call, not per triangle.
class QuadBatch {
  public:
    explicit QuadBatch(SDL_Renderer* renderer);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // A null texture draws a solid rectangle of the quad's colour.
    void add(SDL_Texture* texture, const Quad& quad);
    // Draws what is gathered; call before drawing anything else to the renderer.
    void flush();

    // Geometry calls since the last reset, for the benches.
    long calls() const { return calls_; }
    void resetCalls() { calls_ = 0; }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    // Kept between frames, so batching allocates nothing once they have grown.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    long calls_ = 0;
};

}  // namespace tint
