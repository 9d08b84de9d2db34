#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"
#include "platform/ui/UiLayout.h"

namespace tint {

class Button;
class UiSystem;

// Keyboard and gamepad in menus and panels: the arrow keys, d-pad and stick move a visible focus
// between the buttons a touch could reach, Enter, Space and pad A press it, and Escape, the back
// key and pad B press the topmost reachable `BackButton`. While a level's joystick can be reached
// and no panel is open, the arrows steer instead and the focus stays hidden.
class UiFocus : public Service {
  public:
    UiFocus() {
        canvases_.reserve(kRoomCanvases);
        elements_.reserve(kRoomElements);
        touchable_.reserve(kRoomCanvases);
        laidOut_.reserve(kRoomCanvases * kRoomElements / 4);
    }
    void beginFrame(World& world) override;
    void sceneUnloaded(World& world) override;

    // The game says, every frame one of its panels is up over a level, that the arrows move the
    // focus from the next frame on.
    void markPanelOpen() { panelNoted_ = true; }
    const Button* focused() const { return focused_.get(); }
    // A panel's main button has just appeared: it takes the focus next frame if a touch could reach it.
    void offer(Button& button);

  private:
    struct Candidate {
        Button* button;
        Vec2 centre;
    };
    void collect(World& world, Vec2 screen);
    static bool stillFocusable(const Button& b);
    void layOutTouchable(World& world, Vec2 screen);
    SceneObject* laidOutControlAt(Vec2 at) const;
    bool joystickReachable(World& world, UiSystem& ui, Vec2 screen);
    void move(Vec2 direction);
    void focusNearest(Vec2 point);
    void pressBack();

    Ref<Button> focused_;
    Ref<Button> offered_;
    int offerFrames_ = 0;
    static constexpr int kOfferFrames = 30;
    bool panelOpen_ = false;
    bool panelNoted_ = false;
    std::vector<Candidate> candidates_;
    // Kept between frames, so a frame with a key held lays out without the heap; room made ahead
    // for the biggest screens, whose panels open in play.
    static constexpr std::size_t kRoomCanvases = 16, kRoomElements = 512;
    std::vector<Canvas*> canvases_;
    std::vector<UiLayout::Element> elements_;
    // The canvases that take touches, each laid out once per collect (its span of laidOut_), so
    // asking what a touch at each button would reach lays nothing out again.
    struct LaidOutCanvas {
        Canvas* canvas;
        std::size_t begin, end;
    };
    std::vector<LaidOutCanvas> touchable_;
    std::vector<UiLayout::Element> laidOut_;
};

}  // namespace tint
