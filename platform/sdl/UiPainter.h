#pragma once

#include <vector>

#include "platform/ui/UiLayout.h"

struct SDL_Renderer;

namespace tint {

class Button;
class Canvas;
class SceneObject;
class SpriteCache;
class TextCache;
class World;

// Draws the canvases over the world, lowest order first; on each, parents before children.
class UiPainter {
  public:
    UiPainter(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts)
        : renderer_(renderer), sprites_(sprites), texts_(texts) {}

    void draw(World& world);

  private:
    void drawElement(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawFocus(const UiBox& box, float screenHeight);
    void drawImage(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawScrollbar(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawJoystick(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawText(const SceneObject& o, const UiBox& box, float screenHeight);

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    TextCache& texts_;
    // Kept between frames, so drawing allocates nothing once they have grown.
    std::vector<Canvas*> canvases_;
    std::vector<UiLayout::Element> elements_;
};

}  // namespace tint
