/*
 * Sizes and moves the level's camera so that the walls fill the larger of two screen areas left
 * free by the joystick and the top HUD. fit() gathers the screen size, the joystick's corner, the
 * lowest HUD edge and the walls' bounds; choose() compares the two areas in pixels; fit() then
 * turns the winner into a half height and a position in world units. onFrame() repeats this when
 * the screen or the joystick's scale differs from what the last fit recorded.
 */
#include "settings/MazeFit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxShape.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/view/Camera.h"
#include "settings/Scale.h"

TINT_COMPONENT(MazeFit) {
    b.field("mazeWidth", &MazeFit::mazeWidth)
        .field("mazeHeight", &MazeFit::mazeHeight)
        .field("margin", &MazeFit::margin)
        .field("joystick", &MazeFit::joystick)
        .field("topHud", &MazeFit::topHud);
}

namespace {

struct Area {
    float x0, y0, x1, y1;
};

MazeFit::Fit fitInto(const Area& a, float mazeWidth, float mazeHeight) {
    // Each side counts as at least 1 pixel, so an area squeezed to nothing still gives a positive
    // scale for fit() to divide by.
    const float w = std::max(a.x1 - a.x0, 1.f), h = std::max(a.y1 - a.y0, 1.f);
    // The smaller ratio keeps both sides inside: 1600 x 900 pixels for a 16 x 10 maze give
    // min(100, 90) = 90 pixels per unit.
    return {std::min(w / mazeWidth, h / mazeHeight), {(a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2}};
}

}  // namespace

MazeFit::Fit MazeFit::choose(tint::Vec2 screen, tint::Vec2 joystickCorner, float topEdge, float margin,
                             float mazeWidth, float mazeHeight) {
    // Right of the joystick, or above it; below the top HUD either way.
    const Area right{joystickCorner.x + margin, margin, screen.x - margin, topEdge - margin};
    const Area above{margin, joystickCorner.y + margin, screen.x - margin, topEdge - margin};
    const Fit a = fitInto(right, mazeWidth, mazeHeight), b = fitInto(above, mazeWidth, mazeHeight);
    return a.pixelsPerUnit >= b.pixelsPerUnit ? a : b;
}

void MazeFit::onCreate() {
    fit();
}

void MazeFit::onFrame() {
    // The stick's scale is watched as well, because a resized joystick moves the corner that the
    // maze must clear.
    const tint::Vec3 stick = joystick ? joystick->transform().localScale() : tint::Vec3{};
    if (tint::UiLayout::screenOf(world()) != fittedFor || stick != fittedStick) fit();
}

void MazeFit::fit() {
    auto* camera = find<tint::Camera>();
    if (!camera) return;
    const tint::Vec2 screen = tint::UiLayout::screenOf(world());
    fittedFor = screen;
    if (joystick) fittedStick = joystick->transform().localScale();
    // Without a joystick or a box for it the corner stays at the origin, and both areas become the
    // same.
    tint::Vec2 corner{0, 0};
    if (joystick)
        if (auto box = tint::UiLayout::boxOf(*joystick, screen)) corner = {box->x + box->w, box->y + box->h};
    float top = screen.y;
    for (auto& hud : topHud)
        if (hud && hud->activeInTree())
            if (auto box = tint::UiLayout::boxOf(*hud, screen)) top = std::min(top, box->y);
    // The margin is given for a 1920 x 1080 screen: 12 becomes 8 at 1280 x 720.
    const float px = margin * std::min(screen.x / 1920, screen.y / 1080);
    const Bounds maze = mazeBounds();
    const Fit best = choose(screen, corner, top, px, maze.x1 - maze.x0, maze.y1 - maze.y0);
    camera->minimumWidth = 0;
    // Half the screen's height in world units: 1080 pixels at 90 per unit give 6.
    camera->halfHeight = screen.y / (2 * best.pixelsPerUnit);
    // The maze's centre lands on the fit's centre.
    const tint::Vec3 eye = transform().position();
    // The camera moves against the offset: a fit centre 90 pixels right of the screen's middle, at
    // 90 pixels per unit, puts the camera 1 unit left of the maze's centre.
    transform().setPosition({(maze.x0 + maze.x1) / 2 + (screen.x / 2 - best.centre.x) / best.pixelsPerUnit,
                             (maze.y0 + maze.y1) / 2 + (screen.y / 2 - best.centre.y) / best.pixelsPerUnit,
                             eye.z});
    // Comes last because the backgrounds measure the camera's finished view.
    coverBackgrounds();
}

// The solid walls' extent with a little room, or the whole playfield when there are none.
MazeFit::Bounds MazeFit::mazeBounds() const {
    // The bounds start inside out, so the first wall replaces all four, and x0 > x1 afterwards
    // means that no wall was found.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto& o : world().objects()) {
        auto* box = o->find<tint::BoxShape>();
        if (!box || box->trigger() || !box->enabled() || !o->activeInTree()) continue;
        const tint::Vec3 at = o->transform().position(), scale = o->transform().worldScale();
        // A mirrored object has a negative scale; without abs its half size would be negative too.
        const float hw = std::abs(box->size->x * scale.x) / 2, hh = std::abs(box->size->y * scale.y) / 2;
        const float cx = at.x + box->offset->x * scale.x, cy = at.y + box->offset->y * scale.y;
        b = {std::min(b.x0, cx - hw), std::min(b.y0, cy - hh), std::max(b.x1, cx + hw),
             std::max(b.y1, cy + hh)};
    }
    if (b.x0 > b.x1) return {-mazeWidth / 2, -mazeHeight / 2, mazeWidth / 2, mazeHeight / 2};
    constexpr float room = 0.1f;
    return {b.x0 - room, b.y0 - room, b.x1 + room, b.y1 + room};
}

// Backgrounds cover the view as it is now, also after the window changed shape.
void MazeFit::coverBackgrounds() {
    for (auto& o : world().objects())
        if (auto* cover = o->find<Scale>(); cover && o->activeInTree()) cover->Cover();
}
