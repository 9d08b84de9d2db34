#pragma once

#include <vector>

#include "platform/ui/UiLayout.h"

struct SDL_Renderer;

namespace tint {

class Button;
class Canvas;
class SceneObject;
class QuadBatch;
class SpriteCache;
class TextCache;
class World;

// Draws the canvases over the world, lowest order first; on each, parents before children.
class UiPainter {
  public:
    // Quads go into `batch`; the caller flushes it.
    UiPainter(QuadBatch& batch, SpriteCache& sprites, TextCache& texts)
        : batch_(batch), sprites_(sprites), texts_(texts) {}

    void draw(World& world);

  private:
    void drawElement(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawFocus(const UiBox& box, float screenHeight);
    void drawImage(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawScrollbar(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawJoystick(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawText(const SceneObject& o, const UiBox& box, float screenHeight);

    QuadBatch& batch_;
    SpriteCache& sprites_;
    TextCache& texts_;
    // Kept between frames, so drawing allocates nothing once they have grown.
    std::vector<Canvas*> canvases_;
    std::vector<UiLayout::Element> elements_;
};

}  // namespace tint
