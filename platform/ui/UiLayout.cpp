/*
 * Turns the scene objects under a canvas into boxes in screen pixels. The root box covers the
 * whole screen and carries the canvas scale, and every box below it is worked out from its
 * parent's box alone. One path walks down the tree and lists the elements; the other climbs from a
 * single object to its canvas and works back down. Both go through childBox, so they agree on
 * where an element is. No boxes are kept between calls.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/view/ScreenSize.h"

namespace tint {

namespace {
Vec2 planarScale(const SceneObject& o) {
    Vec3 s = o.transform().ownScale();
    return {s.x, s.y};
}

// On a 1920x1080 screen at scale 1, a 200x100 rect with anchor and pivot at 0.5 and position (100,
// 0) has its pivot at (1060, 540) and its corner at (960, 490).
UiBox childBox(const SceneObject& child, const UiBox& parent) {
    Vec2 own = planarScale(child);
    const UiRect* rect = child.find<UiRect>();
    const bool tall = parent.tall;
    if (rect && tall) own = own * rect->portraitScale;
    UiBox box = parent;
    box.scale = {parent.scale.x * own.x, parent.scale.y * own.y};
    if (!rect) return box;  // a plain object passes its parent's area on
    Vec2 anchorAt = UiRect::pick(rect->anchor, rect->portraitAnchor, tall);
    Vec2 position = UiRect::pick(rect->position, rect->portraitPosition, tall);
    Vec2 size = UiRect::pick(rect->size, rect->portraitSize, tall);
    Vec2 pivot = UiRect::pick(rect->pivot, rect->portraitPivot, tall);
    Vec2 anchor{parent.x + anchorAt.x * parent.w, parent.y + anchorAt.y * parent.h};
    // The offset uses the parent's scale and the size the element's own, so scaling an element
    // grows it about its pivot without shifting the pivot.
    Vec2 pivotAt{anchor.x + position.x * parent.scale.x, anchor.y + position.y * parent.scale.y};
    box.w = size.x * box.scale.x;
    box.h = size.y * box.scale.y;
    box.x = pivotAt.x - pivot.x * box.w;
    box.y = pivotAt.y - pivot.y * box.h;
    return box;
}

// Depth first, parent before children. A child skipped here takes its whole subtree with it, so
// nothing below an inactive or portrait-hidden object is listed.
void collect(SceneObject& o, const UiBox& box, std::vector<UiLayout::Element>& out) {
    out.push_back({&o, box});
    for (SceneObject* child : o.children()) {
        if (!child->activeFlag() || child->removalPending()) continue;
        if (child->find<Canvas>()) continue;  // a nested canvas is a layer of its own
        if (const UiRect* rect = child->find<UiRect>(); rect && rect->portraitHidden && box.tall) continue;
        collect(*child, childBox(*child, box), out);
    }
}
}  // namespace

float UiLayout::canvasScale(const Canvas& canvas, Vec2 screen) {
    float refW = canvas.referenceWidth > 0 ? canvas.referenceWidth : 1920;
    float refH = canvas.referenceHeight > 0 ? canvas.referenceHeight : 1080;
    // Both portrait sizes must be set to count. A 1080x1920 screen gets scale 1 from a 1080x1920
    // portrait reference, but 0.5625 from the landscape fallback.
    if (tall(screen) && canvas.portraitWidth > 0 && canvas.portraitHeight > 0)
        refW = canvas.portraitWidth, refH = canvas.portraitHeight;
    return std::min(screen.x / refW, screen.y / refH);
}

Vec2 UiLayout::screenOf(const World& world) {
    const auto* s = world.service<ScreenSize>();  // asked a few times a frame: once each
    return s ? Vec2{static_cast<float>(s->width()), static_cast<float>(s->height())}
             : Vec2{ScreenSize::kDefaultWidth, ScreenSize::kDefaultHeight};
}

std::vector<Canvas*> UiLayout::canvases(const World& world) {
    std::vector<Canvas*> found;
    canvases(world, found);
    return found;
}

// Inserted after every canvas of the same order, so creation order holds among equals.
void UiLayout::canvases(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (auto& o : world.objects())
        if (o->activeInTree() && !o->removalPending())
            if (auto* c = o->find<Canvas>(); c && c->enabled()) {
                auto at =
                    std::upper_bound(out.begin(), out.end(), c->order,
                                     [](int order, const Canvas* other) { return order < other->order; });
                out.insert(at, c);
            }
}

std::vector<UiLayout::Element> UiLayout::elements(const Canvas& canvas, Vec2 screen) {
    std::vector<Element> out;
    elements(canvas, screen, out);
    return out;
}

void UiLayout::elements(const Canvas& canvas, Vec2 screen, std::vector<Element>& out) {
    out.clear();
    collect(canvas.object(), rootBox(canvas, screen), out);
}

UiBox UiLayout::rootBox(const Canvas& canvas, Vec2 screen) {
    float s = canvasScale(canvas, screen);
    return {0, 0, screen.x, screen.y, {s, s}, tall(screen)};
}

// Recursion climbs to the canvas object, or to an object with no parent, and applies childBox on
// the way back.
UiBox UiLayout::boxWithin(const SceneObject& object, const Canvas& canvas, Vec2 screen) {
    if (&object == &canvas.object() || !object.parent()) return rootBox(canvas, screen);
    return childBox(object, boxWithin(*object.parent(), canvas, screen));
}

// Active flags and portraitHidden are not looked at, so an object that elements leaves out still
// gets a box here.
std::optional<UiBox> UiLayout::boxOf(const SceneObject& object, Vec2 screen) {
    Canvas* canvas = canvasOf(object);
    if (!canvas) return std::nullopt;
    return boxWithin(object, *canvas, screen);
}

Canvas* UiLayout::canvasOf(const SceneObject& object) {
    // The search starts at the object itself, so a nested canvas belongs to itself, matching the
    // way collect leaves it out of the outer one.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto* c = o->find<Canvas>()) return c;
    return nullptr;
}

}  // namespace tint
