#include "platform/ui/UiFocus.h"

#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasInput.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace tint {

namespace {
[[maybe_unused]] const bool registered =
    WorldSetup::add([](World& world) { world.addService(std::make_unique<UiFocus>()); });

bool anyKey(const Input& input, std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (input.keyPressed(k)) return true;
    return false;
}

Vec2 moveOf(const Input& input) {
    if (input.keyPressed(Key::MoveLeft)) return {-1, 0};
    if (input.keyPressed(Key::MoveRight)) return {1, 0};
    if (input.keyPressed(Key::MoveUp)) return {0, 1};
    if (input.keyPressed(Key::MoveDown)) return {0, -1};
    return {};
}
}  // namespace

void UiFocus::offer(Button& button) {
    offered_ = &button;
    offerFrames_ = kOfferFrames;
}

void UiFocus::sceneUnloaded(World&) {
    focused_ = nullptr;
    offered_ = nullptr;
    panelOpen_ = panelNoted_ = false;
}

void UiFocus::beginFrame(World& world) {
    UiSystem* ui = world.service<UiSystem>();
    if (!ui) return;
    panelOpen_ = panelNoted_;
    panelNoted_ = false;
    const Input& input = world.input();
    Vec2 screen = UiLayout::screenOf(world);
    if (input.pointer().pressed) focused_ = nullptr;  // a click or touch hides the keyboard focus
    ui->setArrowsToMenu(panelOpen_);
    Vec2 direction = moveOf(input);
    bool confirm = input.keyPressed(Key::Confirm);
    bool back = anyKey(input, {Key::Escape, Key::Back});
    // A panel takes a frame or two before its button can be reached and its level's joystick is
    // covered: the offer stands until the focus has held on it for a whole frame. While its canvas
    // takes no touches (the first moment of a run) the button cannot be used yet, and the offer waits.
    if (Button* offered = offered_.get()) {
        if (!offered->isRunning()) {
            offered_ = nullptr;
        } else if (!CanvasInput::accepts(offered->object())) {
            offerFrames_ = kOfferFrames;
        } else if (focused_.get() == offered && offerFrames_ < kOfferFrames) {
            offered_ = nullptr;
        } else {
            collect(world, screen);
            for (auto& c : candidates_)
                if (c.button == offered) focused_ = offered;
            if (--offerFrames_ <= 0) offered_ = nullptr;
        }
    }
    // Most frames: no key and no focus shown, so nothing to lay out.
    if (!focused_ && direction == Vec2{} && !confirm && !back) return;
    if (!panelOpen_ && joystickReachable(world, *ui, screen)) {
        focused_ = nullptr;  // the keys steer
        return;
    }
    // A focus shown and no key: what else could take it changes only as panels come and go, and
    // each of those offers its main button above, so only the focused one is looked at.
    if (direction == Vec2{} && !confirm && !back) {
        if (Button* f = focused_.get(); !f || !stillFocusable(*f)) focused_ = nullptr;
        return;
    }
    collect(world, screen);
    if (Button* f = focused_.get()) {
        bool still = false;
        for (auto& c : candidates_) still = still || c.button == f;
        if (!still) focused_ = nullptr;
    }
    if (back) {
        pressBack();
        return;
    }
    if (!focused_ && (direction != Vec2{} || confirm)) {
        focusNearest(screen * 0.5f);  // the first key shows where the focus is
        return;
    }
    if (direction != Vec2{}) move(direction);
    if (confirm)
        if (Button* f = focused_.get()) f->press();
}

// Buttons that can be pressed and that a touch at their centre would reach: a panel over a
// button hides it from the keys as it does from the finger.
void UiFocus::collect(World& world, Vec2 screen) {
    candidates_.clear();
    layOutTouchable(world, screen);
    for (const LaidOutCanvas& canvas : touchable_) {
        for (std::size_t i = canvas.begin; i < canvas.end; ++i) {
            const UiLayout::Element& e = laidOut_[i];
            Button* b = e.object->find<Button>();
            if (!b || !b->enabled() || !b->pressable || e.box.w == 0 || e.box.h == 0) continue;
            Vec2 centre = e.box.centre();
            if (laidOutControlAt(centre) != e.object) continue;
            candidates_.push_back({b, centre});
        }
    }
}

bool UiFocus::stillFocusable(const Button& b) {
    return b.isRunning() && b.pressable && CanvasInput::accepts(b.object());
}

void UiFocus::layOutTouchable(World& world, Vec2 screen) {
    touchable_.clear();
    laidOut_.clear();
    UiLayout::canvases(world, canvases_);
    for (Canvas* canvas : canvases_) {
        if (!CanvasInput::accepts(canvas->object())) continue;
        UiLayout::elements(*canvas, screen, elements_);
        touchable_.push_back({canvas, laidOut_.size(), laidOut_.size() + elements_.size()});
        laidOut_.insert(laidOut_.end(), elements_.begin(), elements_.end());
    }
}

// What UiSystem::controlAt finds, from the layout collect has just made.
SceneObject* UiFocus::laidOutControlAt(Vec2 at) const {
    for (auto canvas = touchable_.rbegin(); canvas != touchable_.rend(); ++canvas) {
        std::span<const UiLayout::Element> elements(laidOut_.data() + canvas->begin, canvas->end - canvas->begin);
        if (auto reached = UiSystem::controlWithin(*canvas->canvas, elements, at)) return *reached;
    }
    return nullptr;
}

bool UiFocus::joystickReachable(World& world, UiSystem& ui, Vec2 screen) {
    // A joystick steers only where there is a character (the settings screen shows one as a preview).
    if (!world.firstTagged("Player")) return false;
    UiLayout::canvases(world, canvases_);
    for (Canvas* canvas : canvases_) {
        UiLayout::elements(*canvas, screen, elements_);
        for (auto& e : elements_) {
            Joystick* j = e.object->find<Joystick>();
            if (j && j->isRunning() && ui.controlAt(world, e.box.centre(), screen) == e.object) return true;
        }
    }
    return false;
}

void UiFocus::focusNearest(Vec2 point) {
    float best = std::numeric_limits<float>::max();
    for (auto& c : candidates_) {
        Vec2 d = c.centre - point;
        float distance = d.x * d.x + d.y * d.y;
        if (distance < best) {
            best = distance;
            focused_ = c.button;
        }
    }
}

// The next button that way: mostly ahead, a little to the side counts twice its distance.
void UiFocus::move(Vec2 direction) {
    const Candidate* from = nullptr;
    for (auto& c : candidates_)
        if (c.button == focused_.get()) from = &c;
    if (!from) return;
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (auto& c : candidates_) {
        Vec2 d = c.centre - from->centre;
        float ahead = d.x * direction.x + d.y * direction.y;
        if (&c == from || ahead <= 1) continue;
        float aside = std::abs(d.x * direction.y - d.y * direction.x);
        float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (best) focused_ = best->button;
}

void UiFocus::pressBack() {
    Button* topmost = nullptr;
    for (auto& c : candidates_)
        if (c.button->object().find<BackButton>()) topmost = c.button;  // later is drawn on top
    if (topmost) topmost->press();
}

}  // namespace tint
