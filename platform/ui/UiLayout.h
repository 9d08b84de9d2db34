#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace tint {

class Canvas;
class SceneObject;
class World;

// A laid-out UI element in screen pixels, x right and y up from the bottom-left corner. `scale`
// is pixels per reference pixel, including the object scales on the way down from the canvas.
struct UiBox {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 scale{1, 1};
    bool tall = false;  // on a screen taller than wide: the portrait arrangement applies
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

// Reference-pixel layout: a canvas covers the whole screen and scales its 1920x1080 reference
// by min(width / 1920, height / 1080), so nothing is cut off; anchors follow the real screen.
class UiLayout {
  public:
    struct Element {
        SceneObject* object;
        UiBox box;
    };

    static float canvasScale(const Canvas& canvas, Vec2 screen);
    static bool tall(Vec2 screen) { return screen.y > screen.x; }
    // The active canvases, lowest order first (creation order among equals).
    static std::vector<Canvas*> canvases(const World& world);
    static void canvases(const World& world, std::vector<Canvas*>& out);  // reuses out's storage
    // The canvas's active objects in drawing order (parents before children), with their boxes.
    static std::vector<Element> elements(const Canvas& canvas, Vec2 screen);
    static void elements(const Canvas& canvas, Vec2 screen, std::vector<Element>& out);
    // The box of one object of a canvas; none when it is on no canvas.
    static std::optional<UiBox> boxOf(const SceneObject& object, Vec2 screen);
    // The canvas an object belongs to (its own or the nearest above it).
    static Canvas* canvasOf(const SceneObject& object);
    static Vec2 screenOf(const World& world);
    // A window pixel (y down) as a layout point (y up).
    static Vec2 fromWindowPixel(Vec2 pixel, Vec2 screen) { return {pixel.x, screen.y - pixel.y}; }

  private:
    static UiBox rootBox(const Canvas& canvas, Vec2 screen);
    static UiBox boxWithin(const SceneObject& object, const Canvas& canvas, Vec2 screen);
};

}  // namespace tint
