#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Service.h"
#include "platform/ui/UiLayout.h"
#include "platform/view/DrawOrder.h"
#include "platform/web/WebLabels.h"

namespace tint {

class Assets;
class Canvas;
class LocalAdverts;
class SceneObject;
class SpriteDisplay;

// A picture in window pixels (y down): corners top-left, top-right, bottom-right, bottom-left;
// (u0, v0) is the part of the picture at the top-left corner.
struct WebQuad {
    Vec2 corners[4];
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color color{1, 1, 1, 1};
};

// Draws a frame on the page's 2D canvas: the camera's background, the world's sprites through the
// orthographic camera, then the UI canvases, lowest first. The frame is gathered as one list of
// pictures (sprites rasterised by the browser, labels, plain rectangles) and handed to the page in
// one call.
class WebRenderer : public Service {
  public:
    explicit WebRenderer(const Assets& assets) : assets_(assets) {}

    void draw(World& world) override;
    // The advert on screen, in place of the frozen game, laid out as the desktop's window lays it out.
    void drawAdvert(const LocalAdverts& local, Vec2 screen);
    // Where the advert's close control is, in window pixels (y down).
    static UiBox advertCloseBox(Vec2 screen);
    // Pictures handed to the page in the last frame, for the benches.
    int lastFrameCommands() const { return static_cast<int>(commands_.size() / kFloats); }

    static constexpr std::size_t kFloats = 17;

  private:
    enum class Kind { Sprite = 0, Label = 1, Solid = 2 };

    void drawSprites(World& world, Vec2 screen);
    void drawDebugLines(World& world, Vec2 screen);
    void drawUi(World& world, Vec2 screen);
    void drawElement(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawImage(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawScrollbar(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawJoystick(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawText(const SceneObject& o, const UiBox& box, float screenHeight);
    void drawFocus(const UiBox& box, bool round, float screenHeight);
    void drawAdvertText(const std::string& text, float centreX, float top, float size, Color color, float wrap);
    // A sprite by name; false for one that is missing (logged once).
    bool addSprite(const std::string& name, float pixels, const WebQuad& q);
    void add(Kind kind, int picture, float pixels, const WebQuad& q);
    int spriteId(const std::string& name);


    const Assets& assets_;
    std::map<std::string, int, std::less<>> sprites_;  // name -> the page's picture, -1 missing
    std::set<std::string> reported_;
    WebLabels labels_;
    // Kept between frames, so drawing allocates nothing once they have grown.
    std::vector<float> commands_;
    DrawOrder drawOrder_;
    std::vector<Canvas*> canvases_;
    std::vector<UiLayout::Element> elements_;
};

}  // namespace tint
