#pragma once

#include <vector>

#include "platform/sdl/TextFitter.h"
#include "platform/ui/UiLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tint {

class Button;
class Canvas;
class ExactSizeTextures;
class SceneObject;
class QuadBatch;
struct Quad;
class SpriteCache;
class TextCache;
class World;

// Draws the canvases over the world, lowest order first; on each, parents before children.
class UiPainter {
  public:
    // Quads go into `batch`; the caller flushes it.
    UiPainter(QuadBatch& batch, SpriteCache& sprites, TextCache& texts, ExactSizeTextures& exact)
        : batch_(batch), sprites_(sprites), texts_(texts), exact_(exact), fitter_(texts) {}

    void draw(World& world);

  private:
    void drawElement(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawFocus(const UiBox& box, bool round, float screenHeight);
    void drawImage(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawScrollbar(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawJoystick(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawText(const SceneObject& o, const UiBox& box, float screenHeight);
    void addPicture(SDL_Texture* texture, const Quad& q);

    QuadBatch& batch_;
    SpriteCache& sprites_;
    TextCache& texts_;
    ExactSizeTextures& exact_;
    TextFitter fitter_;
    // Kept between frames, so drawing allocates nothing once they have grown.
    std::vector<Canvas*> canvases_;
    std::vector<UiLayout::Element> elements_;
};

}  // namespace tint
