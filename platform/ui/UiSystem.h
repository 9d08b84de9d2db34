#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"
#include "platform/ui/UiLayout.h"

namespace tint {

class Button;
class Canvas;
class Joystick;
class Scrollbar;

// Touches and clicks on the UI, and the keyboard and gamepad on the joystick. Runs at the start
// of every frame, headless too, so the game reads this frame's joystick in its hooks.
class UiSystem : public Service {
  public:
    void beginFrame(World& world) override;
    // Joysticks introduce themselves when enabled, so the keys reach them without a search.
    void add(Joystick& joystick);

  private:
    void beginPress(World& world, Vec2 at, Vec2 screen);
    void follow(Vec2 at, Vec2 screen);
    void endPress(Vec2 at, Vec2 screen);
    void releaseCapture();
    void feedJoysticks(World& world);

    Ref<Button> button_;
    Ref<Scrollbar> scrollbar_;
    Ref<Joystick> joystick_;
    std::vector<Ref<Joystick>> joysticks_;
    // Kept between presses, so a tap allocates nothing once they have grown.
    std::vector<Canvas*> canvases_;
    std::vector<UiLayout::Element> elements_;
};

}  // namespace tint
