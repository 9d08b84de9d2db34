#pragma once

#include <optional>
#include <span>
#include <vector>

#include <array>

#include "platform/core/Input.h"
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
    // The control a touch at this layout point would reach (button, scroll bar or joystick), or none
    // when nothing or a plain panel is there. Canvases that take no touches are passed over.
    SceneObject* controlAt(World& world, Vec2 at, Vec2 screen);
    // The same within one canvas already laid out: the control reached (none when a plain panel
    // swallows the touch), or nothing here, and the touch goes on to the canvas below.
    static std::optional<SceneObject*> controlWithin(const Canvas& canvas,
                                                     std::span<const UiLayout::Element> elements, Vec2 at);
    // While set, the keys and gamepad move the menu focus instead of steering the joysticks.
    void setArrowsToMenu(bool on) { arrowsToMenu_ = on; }
    bool arrowsToMenu() const { return arrowsToMenu_; }

  private:
    // What one finger (or the mouse) holds from its press to its release.
    struct Capture {
        Ref<Button> button;
        Ref<Scrollbar> scrollbar;
        Ref<Joystick> joystick;
        bool holds() const { return button || scrollbar || joystick; }
    };

    void pointerFrame(World& world, const Input::Pointer& pointer, Capture& capture, Vec2 screen);
    void beginPress(World& world, Capture& capture, Vec2 at, Vec2 screen);
    void follow(Capture& capture, Vec2 at, Vec2 screen);
    void endPress(Capture& capture, Vec2 at, Vec2 screen);
    void releaseCapture(Capture& capture);
    bool heldByAnother(const Capture& capture, const Joystick& joystick) const;
    void feedJoysticks(World& world);

    bool arrowsToMenu_ = false;
    std::array<Capture, Input::kPointers> captures_;
    std::vector<Ref<Joystick>> joysticks_;
    // Kept between presses, so a tap allocates nothing once they have grown.
    std::vector<Canvas*> canvases_;
    std::vector<UiLayout::Element> elements_;
};

}  // namespace tint
