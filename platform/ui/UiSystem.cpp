/*
 * Turns pointer presses into held buttons, dragged scroll bars and deflected joysticks, and passes
 * key and gamepad axes to the joysticks. Each pointer slot has its own capture: a press stores the
 * topmost control there, later frames follow that control wherever the pointer goes, and the
 * release lets go of it. Pointers are handled before the joysticks are fed, because feeding
 * depends on which joysticks are being dragged.
 */
#include "platform/ui/UiSystem.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasInput.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiLayout.h"

namespace tint {

namespace {
[[maybe_unused]] const bool registered =
    WorldSetup::add([](World& world) { world.addService(std::make_unique<UiSystem>()); });

template <class T>
T* enabledOn(const SceneObject& o) {
    T* c = o.find<T>();
    return c && c->enabled() ? c : nullptr;
}

// Whether a touch at this object stops here (it is something that can be seen or used).
bool catchesTouches(const SceneObject& o) {
    if (enabledOn<Button>(o) || enabledOn<Scrollbar>(o) || enabledOn<Joystick>(o)) return true;
    Image* image = enabledOn<Image>(o);
    return image && image->takesTouches;
}

// Offset from the centre in units of the shorter half side. In a 200x100 box the radius is 50, so
// a touch 25 pixels right of centre passes (0.5, 0) to shape; one at the right edge passes (2, 0).
// An empty box gives no deflection instead of a division by zero.
Vec2 deflectionAt(const Joystick& joystick, const UiBox& box, Vec2 at) {
    float radius = std::min(box.w, box.h) / 2;
    if (radius <= 0) return {};
    return joystick.shape((at - box.centre()) * (1 / radius));
}

void dragScrollbar(Scrollbar& bar, const UiBox& box, Vec2 at) {
    // A bar 200 wide starting at x = 100 gives 0.25 for a touch at 150. The pointer may have left
    // the box, so the fraction can fall below 0 or above 1.
    float along =
        bar.vertical ? (box.h > 0 ? (at.y - box.y) / box.h : 0) : (box.w > 0 ? (at.x - box.x) / box.w : 0);
    bar.setValue(along);
}
}  // namespace

void UiSystem::beginFrame(World& world) {
    Vec2 screen = UiLayout::screenOf(world);
    for (int slot = 0; slot < Input::kPointers; ++slot)
        pointerFrame(world, world.input().pointer(slot), captures_[static_cast<std::size_t>(slot)], screen);
    feedJoysticks(world);
}

void UiSystem::pointerFrame(World& world, const Input::Pointer& pointer, Capture& capture, Vec2 screen) {
    // A pointer that is up and holds nothing has nothing to follow or let go (most slots, most frames).
    if (!pointer.pressed && !pointer.down && !pointer.released && !capture.holds()) return;
    Vec2 at = UiLayout::fromWindowPixel(pointer.pixel, screen);
    if (pointer.pressed) beginPress(world, capture, at, screen);
    follow(capture, at, screen);
    // A tap that goes down and up within one frame passes through all three steps at once. A
    // pointer that is no longer down ends its press even when no release was reported, so the
    // capture is not left holding.
    if (pointer.released || (!pointer.down && !pointer.pressed)) endPress(capture, at, screen);
}

SceneObject* UiSystem::controlAt(World& world, Vec2 at, Vec2 screen) {
    UiLayout::canvases(world, canvases_);
    // Highest order first, the reverse of drawing, so the canvas on top gets the touch.
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        if (!CanvasInput::accepts((*canvas)->object())) continue;
        UiLayout::elements(**canvas, screen, elements_);
        // An optional that holds a null pointer still counts as reached: a plain panel ends the
        // search, and only an empty optional lets it go on to the canvas below.
        if (auto reached = controlWithin(**canvas, elements_, at)) return *reached;
    }
    return nullptr;
}

std::optional<SceneObject*> UiSystem::controlWithin(const Canvas& canvas,
                                                    std::span<const UiLayout::Element> elements, Vec2 at) {
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
        if (!e->box.contains(at) || !catchesTouches(*e->object)) continue;
        // The touch goes to the nearest control at or above what was hit.
        for (SceneObject* o = e->object; o; o = o->parent()) {
            // An image inside a button thus leads to the button. The canvas object is tested too
            // before the climb stops there.
            if (enabledOn<Button>(*o) || enabledOn<Scrollbar>(*o) || enabledOn<Joystick>(*o)) return o;
            if (o == &canvas.object()) break;
        }
        return nullptr;  // a plain image or panel swallows the touch
    }
    return std::nullopt;
}

void UiSystem::beginPress(World& world, Capture& capture, Vec2 at, Vec2 screen) {
    // Lets go of whatever the slot still holds, so a second press without a release between leaves
    // no button held.
    releaseCapture(capture);
    SceneObject* o = controlAt(world, at, screen);
    if (!o) return;
    if (auto* b = enabledOn<Button>(*o)) {
        capture.button = b;
        b->setHeld(true);
    } else if (auto* s = enabledOn<Scrollbar>(*o)) {
        capture.scrollbar = s;
    } else if (auto* j = enabledOn<Joystick>(*o)) {
        capture.joystick = j;
        j->setDragging(true);
    }
}

void UiSystem::follow(Capture& capture, Vec2 at, Vec2 screen) {
    if (Button* b = capture.button.get()) {
        auto box = UiLayout::boxOf(b->object(), screen);
        // Sliding off the button drops the held state and sliding back restores it, while the
        // capture stays. Scroll bars and joysticks below keep following outside their boxes.
        b->setHeld(b->isRunning() && box && box->contains(at));
    }
    if (Scrollbar* s = capture.scrollbar.get(); s && s->isRunning())
        if (auto box = UiLayout::boxOf(s->object(), screen)) dragScrollbar(*s, *box, at);
    if (Joystick* j = capture.joystick.get(); j && j->isRunning())
        if (auto box = UiLayout::boxOf(j->object(), screen)) j->setDeflection(deflectionAt(*j, *box, at));
}

void UiSystem::endPress(Capture& capture, Vec2 at, Vec2 screen) {
    Button* b = capture.button.get();
    bool inside = false;
    if (b) {
        auto box = UiLayout::boxOf(b->object(), screen);
        inside = box && box->contains(at);
    }
    // The capture is emptied before the button is pressed, so whatever the press sets off finds
    // this pointer holding nothing.
    releaseCapture(capture);
    // Like on a phone: a press counts when the finger lifts over the button it went down on.
    if (b && inside) b->press();
}

// A second finger that lands on a joystick already held takes it over; the first one letting go
// then leaves it alone.
bool UiSystem::heldByAnother(const Capture& capture, const Joystick& joystick) const {
    for (const Capture& other : captures_)
        if (&other != &capture && other.joystick.get() == &joystick) return true;
    return false;
}

// Does nothing for an empty capture. A scroll bar keeps the value it was dragged to, so only its
// reference is cleared.
void UiSystem::releaseCapture(Capture& capture) {
    if (Button* b = capture.button.get()) b->setHeld(false);
    if (Joystick* j = capture.joystick.get(); j && !heldByAnother(capture, *j)) {
        j->setDragging(false);
        j->setDeflection({});
    }
    capture.button = nullptr;
    capture.scrollbar = nullptr;
    capture.joystick = nullptr;
}

void UiSystem::add(Joystick& joystick) {
    // Adding a joystick again changes nothing, so each is fed once a frame.
    for (auto& j : joysticks_)
        if (j.get() == &joystick) return;
    joysticks_.emplace_back(&joystick);
}

void UiSystem::feedJoysticks(World& world) {
    const Input& input = world.input();
    // Drops joysticks that no longer exist, so the loop below can use each pointer without a null
    // check.
    std::erase_if(joysticks_, [](const Ref<Joystick>& j) { return !j.get(); });
    for (auto& ref : joysticks_) {
        Joystick* j = ref.get();
        if (!j->isRunning()) continue;
        j->setFromKeys(!j->dragging() && input.axesFromKeys());
        // The order of the cases sets who wins: an override beats even a dragging finger and skips
        // shape, then an open menu centres the stick, then the axes steer it. A dragged joystick
        // without an override keeps the deflection follow gave it.
        if (input.axesOverride())
            j->setDeflection(input.axes());
        else if (arrowsToMenu_ && !j->dragging())
            j->setDeflection(
                {});  // an open panel has the arrows  // the script's deflection, exactly as written
        else if (!j->dragging())
            j->setDeflection(j->shape(input.axes()));
    }
}

}  // namespace tint
