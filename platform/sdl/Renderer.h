#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Service.h"
#include "platform/view/DrawOrder.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tint {

class Assets;
class ExactSizeTextures;
class QuadBatch;
struct Quad;
class SpriteDisplay;
class SpriteCache;
class TextCache;
class UiPainter;

// Draws a frame into the window: the camera's background, the world's sprites through the
// orthographic camera, the debug lines, then the UI canvases. The window loop presents it.
class Renderer : public Service {
  public:
    Renderer(SDL_Renderer* renderer, const Assets& assets);
    ~Renderer() override;

    void draw(World& world) override;
    // Rasterised sprites are kept in `folder` across runs (the window's game; tests keep none).
    void useSpriteDiskCache(const std::filesystem::path& folder);
    // Geometry calls handed to SDL so far, for the benches.
    long geometryCalls() const;

  private:
    void drawSprites(World& world);
    void drawSpriteQuad(World& world, SDL_Texture* texture, const Quad& q, Vec2 screen);
    void clearOnce(World& world);
    void drawDebugLines(World& world);


    SDL_Renderer* renderer_;
    bool cleared_ = false;
    DrawOrder drawOrder_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<ExactSizeTextures> exact_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<UiPainter> ui_;
};

}  // namespace tint
