/*
 * Turns a world into one frame: visible sprites become quads in window pixels and gather in a
 * batch, then debug lines and the UI go on top. The background is cleared lazily, just before the
 * first quad joins the batch, because a first sprite that hides the whole screen makes the clear
 * needless; cleared_ carries that decision through the frame. The batch draws late, while the
 * clear and the debug lines go straight to the renderer, so the order of clear and flushes decides
 * what ends up on top.
 */
#include "platform/sdl/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/World.h"
#include "platform/sdl/ExactSizeTextures.h"
#include "platform/sdl/Quad.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/UiPainter.h"
#include "platform/view/Camera.h"
#include "platform/view/DebugLines.h"
#include "platform/view/DrawOrder.h"
#include "platform/view/PixelView.h"
#include "platform/view/ScreenSize.h"
#include "platform/view/SpriteDisplay.h"

namespace tint {

namespace {
Uint8 byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// Tests the bounding box, so a turned quad near a screen corner may be kept though none of it
// shows.
bool offScreen(const Quad& q, Vec2 screen) {
    float minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
    for (auto& c : q.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return maxX < 0 || maxY < 0 || minX > screen.x || minY > screen.y;
}

// An upright quad that reaches past every edge of the screen.
bool covers(const Quad& q, Vec2 screen) {
    float minX = std::min(q.corners[0].x, q.corners[1].x), maxX = std::max(q.corners[0].x, q.corners[1].x);
    float minY = std::min(q.corners[0].y, q.corners[3].y), maxY = std::max(q.corners[0].y, q.corners[3].y);
    return minX <= 0 && minY <= 0 && maxX >= screen.x && maxY >= screen.y;
}

// Turns the half extents by the world angle, moves them to the sprite's position and maps each
// corner to pixels. longestSide comes from the unturned size: 2 by 1 units at 100 pixels per unit
// gives 200.
Quad spriteQuad(const SpriteDisplay& r, const PixelView& view, float& longestSide) {
    const Transform& t = r.transform();
    Vec3 scale = t.worldScale();
    Vec3 p = t.position();
    float angle = t.worldAngleZ() * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(angle), s = std::sin(angle);
    float hx = r.size.x * scale.x / 2, hy = r.size.y * scale.y / 2;
    const Vec2 local[4] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
    Quad q;
    for (int i = 0; i < 4; ++i)
        q.corners[i] =
            view.toPixel({p.x + local[i].x * c - local[i].y * s, p.y + local[i].x * s + local[i].y * c});
    // Flipping swaps texture coordinates rather than corners, so the outline stays as it was.
    if (r.flipX) std::swap(q.u0, q.u1);
    if (r.flipY) std::swap(q.v0, q.v1);
    q.color = r.color * r.materialColor;
    longestSide = std::max(std::abs(hx), std::abs(hy)) * 2 * view.pixelsPerUnit;
    return q;
}

// Tile i of n along the quad's own x: the strip between fractions i/n and (i+1)/n of its width.
Quad tileOf(const Quad& q, int i, int n) {
    auto along = [&](int from, int to, float f) {
        return q.corners[from] + (q.corners[to] - q.corners[from]) * f;
    };
    // For i = 1 and n = 4 the strip runs from 0.25 to 0.5. A tile's end is computed just like the
    // next one's start, so neighbours share an edge; the copied uv shows the whole picture in each
    // tile.
    float f0 = static_cast<float>(i) / n, f1 = static_cast<float>(i + 1) / n;
    Quad t = q;
    t.corners[0] = along(0, 1, f0);
    t.corners[1] = along(0, 1, f1);
    t.corners[2] = along(3, 2, f1);
    t.corners[3] = along(3, 2, f0);
    return t;
}

// How many square tiles a tiled picture repeats in: its width over its height, at least one.
int tileCount(const SpriteDisplay& r) {
    if (!r.tiled) return 1;
    Vec3 scale = r.transform().worldScale();
    float width = std::abs(r.size.x * scale.x), height = std::abs(r.size.y * scale.y);
    if (height <= 0) return 1;
    // 7 by 2 units gives 3.5, rounded to 4 tiles; a tall, narrow picture can round to 0 and still
    // gets one.
    return std::max(1, static_cast<int>(std::lround(width / height)));
}
}  // namespace

// The UI painter is built from the four objects before it, so ui_ must stay declared after them in
// the class.
Renderer::Renderer(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer),
      batch_(std::make_unique<QuadBatch>(renderer)),
      exact_(std::make_unique<ExactSizeTextures>(renderer)),
      sprites_(std::make_unique<SpriteCache>(renderer, assets)),
      texts_(std::make_unique<TextCache>(renderer, assets)),
      ui_(std::make_unique<UiPainter>(*batch_, *sprites_, *texts_, *exact_)) {}

Renderer::~Renderer() = default;

void Renderer::draw(World& world) {
    cleared_ = false;
    drawSprites(world);
    // Has an effect only when no sprite was drawn; otherwise the clear, or the sprite standing in
    // for it, came first.
    clearOnce(world);
    // Debug lines bypass the batch, so the sprites must reach the renderer before them.
    batch_->flush();
    drawDebugLines(world);
    ui_->draw(world);
    batch_->flush();
    // The UI painter shares exact_, so the frame may end only once the UI is drawn too.
    exact_->endFrame();
}

// The camera's background, unless the first sprite drawn hides all of it anyway.
void Renderer::clearOnce(World& world) {
    if (cleared_) return;
    cleared_ = true;
    const Camera* camera = Camera::main(world);
    Color bg = camera ? camera->background : Color{0, 0, 0, 1};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::useSpriteDiskCache(const std::filesystem::path& folder) {
    sprites_->useDiskCache(folder);
}

long Renderer::geometryCalls() const {
    return batch_->calls();
}

void Renderer::drawSprites(World& world) {
    Vec2 screen{static_cast<float>(ScreenSize::widthOf(world)),
                static_cast<float>(ScreenSize::heightOf(world))};
    PixelView view = PixelView::of(Camera::main(world), screen);
    for (const DrawOrder::Entry& d : drawOrder_.of(world)) {
        const SpriteDisplay* r = d.sprite;
        float pixels = 0;
        Quad q = spriteQuad(*r, view, pixels);
        if (q.color.a <= 0 || offScreen(q, screen)) continue;
        int tiles = tileCount(*r);
        // Each tile shows the whole texture, so an 800-pixel strip of 4 tiles asks for a 200-pixel
        // picture.
        SDL_Texture* texture = sprites_->get(r->sprite.name, pixels / static_cast<float>(tiles));
        // The batch would draw a null texture as a solid rectangle.
        if (!texture) continue;
        for (int i = 0; i < tiles; ++i)
            drawSpriteQuad(world, texture, tiles == 1 ? q : tileOf(q, i, tiles), screen);
    }
}

// Upright quads draw from a copy at their exact size when the software renderer is in use; every quad
// joins the batch of its texture.
void Renderer::drawSpriteQuad(World& world, SDL_Texture* texture, const Quad& q, Vec2 screen) {
    Quad snapped = q;
    int w = 0, h = 0;
    bool opaque = false;
    if (exact_->wanted() && ExactSizeTextures::snapUpright(snapped, w, h))
        if (SDL_Texture* copy = exact_->get(texture, w, h, q.color.a >= 1, sprites_->replaced(), opaque)) {
            // While cleared_ is false nothing has been drawn this frame, so an opaque copy over
            // the whole screen can take the place of the clear.
            if (!cleared_ && opaque && covers(snapped, screen)) cleared_ = true;
            clearOnce(world);
            batch_->add(copy, snapped);
            return;
        }
    // Reached for turned quads and while no copy exists; it draws the unsnapped quad.
    clearOnce(world);
    batch_->add(texture, q);
}

void Renderer::drawDebugLines(World& world) {
    auto* lines = world.service<DebugLines>();
    if (!lines || !lines->visible() || lines->lines().empty()) return;
    Vec2 screen{static_cast<float>(ScreenSize::widthOf(world)),
                static_cast<float>(ScreenSize::heightOf(world))};
    PixelView view = PixelView::of(Camera::main(world), screen);
    for (auto& line : lines->lines()) {
        Vec2 a = view.toPixel(line.from.xy()), b = view.toPixel(line.to.xy());
        SDL_SetRenderDrawColor(renderer_, byte(line.color.r), byte(line.color.g), byte(line.color.b),
                               byte(line.color.a));
        SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
    }
}

}  // namespace tint
