/*
 * Measures the maze's walls in world units and the HUD in pixels, then picks the screen area that
 * shows the maze larger. The result, a scale and a screen point, becomes the camera's half height
 * and position, and the backgrounds are stretched last. onCreate fits once; onFrame fits again
 * when the screen size or the joystick's scale differs from what the last fit stored.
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
        .field("topHud", &MazeFit::topHud)
        .field("bottomHud", &MazeFit::bottomHud);
}

namespace {

using Area = MazeFit::Area;

// The largest maze in the area, as near the screen's middle across as the area allows.
MazeFit::Fit fitInto(const Area& a, float screenMiddle, float mazeWidth, float mazeHeight) {
    // An area with no room, or with its edges crossed, counts as 1 pixel, so the scale stays
    // positive and fit can divide by it.
    const float w = std::max(a.x1 - a.x0, 1.f), h = std::max(a.y1 - a.y0, 1.f);
    const float scale = std::min(w / mazeWidth, h / mazeHeight);
    const float half = mazeWidth * scale / 2;
    // An area from x 500 to 1900 and 510 high takes a 19.2 x 10.2 maze at scale 50, so half is 480
    // and the centre may lie in 980..1420; a screen middle of 960 becomes 980. The inner max keeps
    // the upper limit from falling below the lower one, which std::clamp does not allow.
    const float x = std::clamp(screenMiddle, a.x0 + half, std::max(a.x0 + half, a.x1 - half));
    return {scale, {x, (a.y0 + a.y1) / 2}};
}

}  // namespace

MazeFit::Fit MazeFit::choose(tint::Vec2 screen, const Area& joystick, float topEdge, float bottomEdge,
                             float margin, float mazeWidth, float mazeHeight) {
    // Right of the joystick (a joystick in the bottom middle leaves no room there), or above it; below
    // the top HUD and above the bottom one either way.
    const float floor = std::max(bottomEdge, 0.f) + margin, top = topEdge - margin;
    const Area right{joystick.x1 + margin, floor, screen.x - margin, top};
    const Area above{margin, std::max(joystick.y1, bottomEdge) + margin, screen.x - margin, top};
    const float middle = screen.x / 2;
    const Fit a = fitInto(right, middle, mazeWidth, mazeHeight), b = fitInto(above, middle, mazeWidth, mazeHeight);
    // On a tie the maze goes to the right of the joystick.
    return a.pixelsPerUnit >= b.pixelsPerUnit ? a : b;
}

void MazeFit::onCreate() {
    fit();
}

void MazeFit::onFrame() {
    // Without a joystick this is the zero vector, the same as the untouched fittedStick, so a
    // missing joystick does not cause a fit in each frame.
    const tint::Vec3 stick = joystick ? joystick->transform().ownScale() : tint::Vec3{};
    if (tint::UiLayout::screenOf(world()) != fittedFor || stick != fittedStick) fit();
}

void MazeFit::fit() {
    auto* camera = find<tint::Camera>();
    if (!camera) return;
    const tint::Vec2 screen = tint::UiLayout::screenOf(world());
    fittedFor = screen;
    if (joystick) fittedStick = joystick->transform().ownScale();
    Area stick{0, 0, 0, 0};
    if (joystick)
        if (auto box = tint::UiLayout::boxOf(*joystick, screen)) stick = {box->x, box->y, box->x + box->w, box->y + box->h};
    float top = screen.y;
    for (auto& hud : topHud)
        if (hud && hud->activeInTree())
            if (auto box = tint::UiLayout::boxOf(*hud, screen)) top = std::min(top, box->y);
    float bottom = 0;
    for (auto& hud : bottomHud)
        if (hud)
            if (auto box = tint::UiLayout::boxOf(*hud, screen)) bottom = std::max(bottom, box->y + box->h);
    // The margin shrinks with the tighter screen side: at 1280 x 720 the default 12 becomes 8
    // pixels.
    const float px = margin * std::min(screen.x / 1920, screen.y / 1080);
    const Bounds maze = mazeBounds();
    const Fit best = choose(screen, stick, top, bottom, px, maze.x1 - maze.x0, maze.y1 - maze.y0);
    camera->minimumWidth = 0;
    // At 50 pixels per unit a screen 1080 high shows 21.6 units, so the half height is 10.8.
    camera->halfHeight = screen.y / (2 * best.pixelsPerUnit);
    // The maze's centre lands on the fit's centre.
    const tint::Vec3 eye = transform().position();
    // The camera moves opposite to the wanted shift: for a fit centre at x 980 on a 1920 screen at
    // scale 50, it stands 0.4 units left of the maze's centre, which shows the maze 20 pixels
    // right of the middle.
    transform().setPosition({(maze.x0 + maze.x1) / 2 + (screen.x / 2 - best.centre.x) / best.pixelsPerUnit,
                             (maze.y0 + maze.y1) / 2 + (screen.y / 2 - best.centre.y) / best.pixelsPerUnit,
                             eye.z});
    // Must follow the camera changes, because Cover measures the view through its camera.
    coverBackgrounds();
}

// The solid walls' extent with a little room, or the whole playfield when there are none.
MazeFit::Bounds MazeFit::mazeBounds() const {
    // Starts inside out, so the first wall found replaces all four limits; if x0 is still above x1
    // after the loop, no wall was found.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto& o : world().objects()) {
        auto* box = o->find<tint::BoxShape>();
        if (!box || box->trigger() || !box->enabled() || !o->activeInTree()) continue;
        const tint::Vec3 at = o->transform().position(), scale = o->transform().worldScale();
        // A mirrored object has a negative scale, and abs keeps its half sizes positive.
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
