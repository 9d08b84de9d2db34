/*
 * Builds each frame as one flat list of floats, kFloats to a picture, and hands it to the page in
 * a single call. draw() queues the world's sprites, then debug lines, then the UI, so the order of
 * the calls is the order of the pictures. Sprites go through addSprite(), which turns names into
 * the page's ids, text goes through the label cache, and both end in add(), which packs a quad
 * into a record. World and UI boxes have y up while quads have y down, so boxes are turned over on
 * the way. drawAdvert() fills the same list with a frame of its own, without the world.
 */
#include "platform/web/WebRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ads/LocalAdverts.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFocus.h"
#include "platform/view/Camera.h"
#include "platform/view/DebugLines.h"
#include "platform/view/DrawOrder.h"
#include "platform/view/PixelView.h"
#include "platform/view/ScreenSize.h"
#include "platform/view/SpriteDisplay.h"
#include "platform/web/WebBridge.h"

namespace tint {

namespace {
const char* const kTrackSprite = "bar_back";
const char* const kFillSprite = "bar_fill";
const char* const kHandleSprite = "joystick_knob";

// Rounds to the nearest step, so 0.5 becomes 128, and values outside 0 to 1 are clamped first.
int byte(float v) {
    return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}


// A box (y up) as a quad in window pixels (y down).
WebQuad boxQuadOf(float x, float y, float w, float h, float screenHeight, Color color) {
    // On a screen 600 high, a box at y 100 with height 50 has its top at 600 - 150 = 450.
    float top = screenHeight - (y + h);
    WebQuad q;
    q.corners[0] = {x, top};
    q.corners[1] = {x + w, top};
    q.corners[2] = {x + w, top + h};
    q.corners[3] = {x, top + h};
    q.color = color;
    return q;
}

// Picks the whole number of tiles that makes each nearest to square: 10 by 3 units gives 3.33, so
// 3 tiles. The result is at least 1, and a flat sprite returns before the division by its height.
int tileCount(const SpriteDisplay& r) {
    if (!r.tiled) return 1;
    Vec3 scale = r.transform().worldScale();
    float width = std::abs(r.size.x * scale.x), height = std::abs(r.size.y * scale.y);
    if (height <= 0) return 1;
    return std::max(1, static_cast<int>(std::lround(width / height)));
}
}  // namespace

void WebRenderer::draw(World& world) {
    Vec2 screen{static_cast<float>(ScreenSize::widthOf(world)), static_cast<float>(ScreenSize::heightOf(world))};
    // Cleared here and not after the hand-over, so lastFrameCommands() can still count the
    // finished frame.
    commands_.clear();
    drawSprites(world, screen);
    drawDebugLines(world, screen);
    drawUi(world, screen);
    const Camera* camera = Camera::main(world);
    Color bg = camera ? camera->background : Color{0, 0, 0, 1};
    tint_web_draw(commands_.data(), static_cast<int>(commands_.size() / kFloats), byte(bg.r), byte(bg.g),
                  byte(bg.b));
}

// The outcome is remembered, -1 included, so a missing picture costs one lookup and one warning
// however often it is drawn.
int WebRenderer::spriteId(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    auto file = assets_.sprite(name);
    int id = file ? tint_web_sprite(file->c_str()) : -1;
    if (id >= 0 && tint_web_sprite_failed(id)) id = -1;
    if (id < 0 && reported_.insert(name).second) Log::warning("sprite '" + name + "' not found; it is not drawn");
    sprites_.emplace(name, id);
    return id;
}

// The command's affine map takes the unit square onto the quad, with the picture's part upright in it.
void WebRenderer::add(Kind kind, int picture, float pixels, const WebQuad& q) {
    bool flipU = q.u0 > q.u1, flipV = q.v0 > q.v1;
    // Corners by (at u1, at v1): top-left (0,0), top-right (1,0), bottom-right (1,1), bottom-left (0,1).
    auto corner = [&](bool atU1, bool atV1) { return q.corners[atV1 ? (atU1 ? 2 : 3) : (atU1 ? 1 : 0)]; };
    // A mirrored quad has u0 > u1 or v0 > v1. The record carries the part of the picture in rising
    // order, so the mirroring moves into the corners: with flipU alone, the origin is the quad's
    // top-right corner and the x axis runs left.
    Vec2 o = corner(flipU, flipV), x = corner(!flipU, flipV), y = corner(flipU, !flipV);
    // The order is the page's record: kind, picture, pixel size, x axis, y axis, origin, part of
    // the picture, colour, 17 floats in all as kFloats says. An upright quad of 100 by 50 at (10,
    // 20) gets the map 100, 0, 0, 50, 10, 20.
    const float values[kFloats] = {static_cast<float>(kind),
                                   static_cast<float>(picture),
                                   pixels,
                                   x.x - o.x,
                                   x.y - o.y,
                                   y.x - o.x,
                                   y.y - o.y,
                                   o.x,
                                   o.y,
                                   std::min(q.u0, q.u1),
                                   std::min(q.v0, q.v1),
                                   std::max(q.u0, q.u1),
                                   std::max(q.v0, q.v1),
                                   q.color.r,
                                   q.color.g,
                                   q.color.b,
                                   q.color.a};
    commands_.insert(commands_.end(), std::begin(values), std::end(values));
}

bool WebRenderer::addSprite(const std::string& name, float pixels, const WebQuad& q) {
    int id = spriteId(name);
    if (id < 0) return false;
    add(Kind::Sprite, id, pixels, q);
    return true;
}

void WebRenderer::drawSprites(World& world, Vec2 screen) {
    PixelView view = PixelView::of(Camera::main(world), screen);
    for (const DrawOrder::Entry& d : drawOrder_.of(world)) {
        const SpriteDisplay& r = *d.sprite;
        const Transform& t = r.transform();
        Vec3 scale = t.worldScale();
        Vec3 p = t.position();
        float angle = t.worldAngleZ() * std::numbers::pi_v<float> / 180.f;
        float c = std::cos(angle), s = std::sin(angle);
        int tiles = tileCount(r);
        float hx = r.size.x * scale.x / 2, hy = r.size.y * scale.y / 2;
        // The longer side of one tile on screen, not of the whole strip: 10 by 2 units in 5 tiles
        // at 50 pixels per unit gives max(2, 2) * 50 = 100. The absolute values allow for negative
        // scales.
        float pixels = std::max(std::abs(hx) * 2 / static_cast<float>(tiles), std::abs(hy) * 2) * view.pixelsPerUnit;
        Color color = r.color * r.materialColor;
        if (color.a <= 0) continue;
        for (int i = 0; i < tiles; ++i) {
            // Tile i of n along the sprite's own x.
            float x0 = -hx + 2 * hx * static_cast<float>(i) / static_cast<float>(tiles);
            // The same formula as the next tile's x0, so neighbours share an edge: with hx 2 and 4
            // tiles, tile 1 runs from -1 to 0.
            float x1 = -hx + 2 * hx * static_cast<float>(i + 1) / static_cast<float>(tiles);
            const Vec2 local[4] = {{x0, hy}, {x1, hy}, {x1, -hy}, {x0, -hy}};
            WebQuad q;
            float minX = screen.x, maxX = 0, minY = screen.y, maxY = 0;
            for (int k = 0; k < 4; ++k) {
                // Turns the corner about the sprite's centre, then moves it to the sprite's
                // position. At 90 degrees, with c 0 and s 1, a local (1, 0) becomes (0, 1).
                q.corners[k] = view.toPixel({p.x + local[k].x * c - local[k].y * s, p.y + local[k].x * s + local[k].y * c});
                minX = std::min(minX, q.corners[k].x), maxX = std::max(maxX, q.corners[k].x);
                minY = std::min(minY, q.corners[k].y), maxY = std::max(maxY, q.corners[k].y);
            }
            if (maxX < 0 || maxY < 0 || minX > screen.x || minY > screen.y) continue;
            // Each tile is mirrored in its own place; the order of the tiles does not change.
            if (r.flipX) std::swap(q.u0, q.u1);
            if (r.flipY) std::swap(q.v0, q.v1);
            q.color = color;
            // The tiles share one picture, so if it is missing for one the rest need not be tried.
            if (!addSprite(r.sprite.name, pixels, q)) break;
        }
    }
}

// The monster paths (F3): each line a thin rectangle along it.
void WebRenderer::drawDebugLines(World& world, Vec2 screen) {
    auto* lines = world.service<DebugLines>();
    if (!lines || !lines->visible()) return;
    PixelView view = PixelView::of(Camera::main(world), screen);
    for (auto& line : lines->lines()) {
        Vec2 a = view.toPixel(line.from.xy()), b = view.toPixel(line.to.xy());
        Vec2 d = b - a;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // A line whose ends meet has no direction, and the division below would be by zero.
        if (length <= 0) continue;
        Vec2 side{-d.y / length, d.x / length};  // one pixel either side
        WebQuad q;
        q.corners[0] = a + side;
        q.corners[1] = b + side;
        q.corners[2] = b - side;
        q.corners[3] = a - side;
        q.color = line.color;
        add(Kind::Solid, 0, 0, q);
    }
}

void WebRenderer::drawUi(World& world, Vec2 screen) {
    UiLayout::canvases(world, canvases_);
    for (Canvas* canvas : canvases_) {
        UiLayout::elements(*canvas, screen, elements_);
        for (auto& e : elements_) drawElement(*e.object, e.box, screen.y);
    }
    // Queued after all the canvases, so the frame is not covered by the elements it surrounds.
    if (auto* focus = world.service<UiFocus>(); focus && focus->focused())
        if (auto box = UiLayout::boxOf(focus->focused()->object(), screen))
            drawFocus(*box, focus->focused()->round, screen.y);
}

void WebRenderer::drawElement(const SceneObject& o, const UiBox& box, float screenHeight) {
    if (box.w == 0 || box.h == 0) return;
    // The image goes first because it is the backdrop for the bar, knob or text on the same
    // object.
    drawImage(o, box, screenHeight);
    drawScrollbar(o, box, screenHeight);
    drawJoystick(o, box, screenHeight);
    drawText(o, box, screenHeight);
}

// A bright frame round the button the keys would press.
void WebRenderer::drawFocus(const UiBox& box, bool round, float screenHeight) {
    // A twentieth of the shorter side, but at least 3 pixels: a 200 by 100 button gets 5, and one
    // 40 high gets 3 instead of 2.
    float t = std::max(3.f, std::min(box.w, box.h) * 0.05f);
    const Color ring{1.f, 0.86f, 0.2f, 1.f};
    if (round) {
        float side = std::max(box.w, box.h) * 1.18f;
        Vec2 c = box.centre();
        // If the ring picture is missing, a round button falls through to the straight frame
        // below.
        if (addSprite("focus_ring", side, boxQuadOf(c.x - side / 2, c.y - side / 2, side, side, screenHeight, ring)))
            return;
    }
    // The frame lies outside the box by its own thickness, so it does not cover the button. Its
    // four bars overlap at the corners, which does not show because the colour is opaque.
    float x = box.x - t, y = box.y - t, w = box.w + 2 * t, h = box.h + 2 * t;
    for (const WebQuad& q :
         {boxQuadOf(x, y, w, t, screenHeight, ring), boxQuadOf(x, y + h - t, w, t, screenHeight, ring),
          boxQuadOf(x, y, t, h, screenHeight, ring), boxQuadOf(x + w - t, y, t, h, screenHeight, ring)})
        add(Kind::Solid, 0, 0, q);
}

void WebRenderer::drawImage(const SceneObject& o, const UiBox& box, float screenHeight) {
    const Image* image = o.findEnabled<Image>();
    if (!image) return;
    float shown = image->shownFraction();
    if (shown <= 0) return;
    float w = box.w, h = box.h;
    // The quad and the part of the picture shrink by the same fraction, so a partly filled image
    // is cut off and not squeezed.
    if (image->fill == Image::Fill::Horizontal) w *= shown;
    if (image->fill == Image::Fill::Vertical) h *= shown;
    WebQuad q = boxQuadOf(box.x, box.y, w, h, screenHeight, Button::drawnColor(o, image->color));
    if (image->fill == Image::Fill::Horizontal) q.u1 = shown;
    // Vertical fill grows from the bottom: at 0.25 the quad is the lowest quarter of the box and
    // shows v from 0.75 to 1.
    if (image->fill == Image::Fill::Vertical) q.v0 = 1 - shown;
    if (!image->sprite) {
        add(Kind::Solid, 0, 0, q);
        return;
    }
    // Takes the size of the full box, so the size asked for stays the same while the fill changes.
    addSprite(image->sprite.name, std::max(std::abs(box.w), std::abs(box.h)), q);
}

void WebRenderer::drawScrollbar(const SceneObject& o, const UiBox& box, float screenHeight) {
    const Scrollbar* bar = o.findEnabled<Scrollbar>();
    if (!bar) return;
    float v = std::clamp(bar->value, 0.f, 1.f);
    float longest = std::max(box.w, box.h);
    const Color white{1, 1, 1, 1};
    // An object with its own enabled Image leaves the track and fill to that image, and only the
    // handle is added here.
    if (!o.findEnabled<Image>()) {
        addSprite(kTrackSprite, longest, boxQuadOf(box.x, box.y, box.w, box.h, screenHeight, white));
        WebQuad fill = bar->vertical ? boxQuadOf(box.x, box.y, box.w, box.h * v, screenHeight, white)
                                  : boxQuadOf(box.x, box.y, box.w * v, box.h, screenHeight, white);
        // Cuts the picture by the share the quad shrank, as drawImage() does.
        if (bar->vertical)
            fill.v0 = 1 - v;
        else
            fill.u1 = v;
        if (v > 0) addSprite(kFillSprite, longest, fill);
    }
    float side = std::min(box.w, box.h) * 1.4f;
    // The handle is centred on the end of the fill: a horizontal bar at x 50, 200 wide, with value
    // 0.25 puts it at x 100. At 0 and 1 half of it hangs over the end.
    Vec2 at = bar->vertical ? Vec2{box.x + box.w / 2, box.y + box.h * v} : Vec2{box.x + box.w * v, box.y + box.h / 2};
    addSprite(kHandleSprite, side, boxQuadOf(at.x - side / 2, at.y - side / 2, side, side, screenHeight, white));
}

void WebRenderer::drawJoystick(const SceneObject& o, const UiBox& box, float screenHeight) {
    const Joystick* j = o.findEnabled<Joystick>();
    if (!j) return;
    const Color white{1, 1, 1, 1};
    // The base is drawn only when no enabled Image already stands in for it.
    if (!o.findEnabled<Image>() && j->base)
        addSprite(j->base.name, std::max(box.w, box.h), boxQuadOf(box.x, box.y, box.w, box.h, screenHeight, white));
    if (!j->knob) return;
    float side = box.w * j->knobSize;
    float radius = std::min(box.w, box.h) / 2;
    // Worked out with y up, before boxQuadOf() turns it over. On a box 200 square, a deflection of
    // (1, 0) moves the knob's centre 100 pixels right, onto the box's edge.
    Vec2 c = box.centre() + j->deflection() * radius;
    addSprite(j->knob.name, side, boxQuadOf(c.x - side / 2, c.y - side / 2, side, side, screenHeight, white));
}

void WebRenderer::drawText(const SceneObject& o, const UiBox& box, float screenHeight) {
    const Text* text = o.findEnabled<Text>();
    if (!text || text->text.empty() || text->color.a <= 0) return;
    // The size is part of the label's key, so rounding lets tiny changes of scale share one label;
    // 24 at scale 1.5 asks for 36. The request only points at the text and font, which must live
    // until get() returns.
    WebLabels::Request r{&text->text,
                         &text->font,
                         static_cast<int>(std::lround(static_cast<float>(text->fontSize) * std::abs(box.scale.y))),
                         byte(text->color.r),
                         byte(text->color.g),
                         byte(text->color.b),
                         std::max(0, static_cast<int>(box.w)),
                         static_cast<int>(text->align)};
    // The alpha is not in the request, so fading text keeps using one label. The text's colour is
    // already in the label, so the quad below is white and carries only the alpha.
    WebLabels::Label label = labels_.get(r);
    if (!label.id) return;
    float w = static_cast<float>(label.width), h = static_cast<float>(label.height);
    float x = text->align == Text::Align::Left    ? box.x
              : text->align == Text::Align::Right ? box.x + box.w - w
                                                  : box.x + (box.w - w) / 2;
    // A label taller than its box hangs over evenly: 60 in a box of 40 starts 10 below the box's
    // bottom.
    float y = box.y + (box.h - h) / 2;
    // Whole pixels keep the glyphs sharp.
    add(Kind::Label, label.id, 0, boxQuadOf(std::round(x), std::round(y), w, h, screenHeight, {1, 1, 1, text->color.a}));
}


// Unlike the UI's boxes, this one has y down. The side is a tenth of the shorter screen side but
// at least 48 pixels: 1920 by 1080 gives 108, at x 1779.6 and y 32.4, which leaves the same gap to
// the top and the right.
UiBox WebRenderer::advertCloseBox(Vec2 screen) {
    float side = std::max(48.f, std::min(screen.x, screen.y) * 0.1f);
    UiBox box;
    box.x = screen.x - side * 1.3f;
    box.y = side * 0.3f;
    box.w = side;
    box.h = side;
    return box;
}

// Pictures here are placed y down; boxQuadOf takes y up, so the box is turned over first.
void WebRenderer::drawAdvert(const LocalAdverts& local, Vec2 screen) {
    commands_.clear();
    // With no advert the list stays empty, and the page is handed only the background colour.
    if (local.shown()) {
        const auto& shown = *local.shown();
        // The layout is measured in units of a 1500 by 1080 screen, scaled by the tighter side, so
        // the 1400 by 840 card fits in any shape of window: 1920 by 1080 gives 1, and 750 by 1080
        // gives 0.5.
        const float w = screen.x, h = screen.y, unit = std::min(w / 1500.f, h / 1080.f);
        auto sprite = [&](const std::string& name, float x, float top, float bw, float bh, float alpha) {
            addSprite(name, std::max(bw, bh), boxQuadOf(x, h - top - bh, bw, bh, h, {1, 1, 1, alpha}));
        };
        sprite("background_menu", 0, 0, w, h, 1);
        const float cardX = w / 2 - 700 * unit, cardY = h / 2 - 420 * unit, cardW = 1400 * unit, cardH = 840 * unit;
        sprite("panel", cardX, cardY, cardW, cardH, 1);
        float side = 320 * unit;
        sprite(shown.card.picture, w / 2 - side / 2, cardY + 90 * unit, side, side, 1);
        float wrap = cardW - 120 * unit;
        const Color white{1, 1, 1, 1}, gold{1, 196 / 255.f, 61 / 255.f, 1};
        drawAdvertText(shown.card.title, w / 2, cardY + 430 * unit, 50 * unit, white, wrap);
        drawAdvertText(shown.card.line, w / 2, cardY + 580 * unit, 34 * unit, white, wrap);
        drawAdvertText(local.footer(), w / 2, cardY + cardH - 150 * unit, 34 * unit, gold, wrap);
        drawAdvertText("Advert · Реклама", 200 * unit, 30 * unit, 32 * unit, white, 0);
        UiBox close = advertCloseBox(screen);
        // The control is drawn faint, at about a third of full alpha, until the advert may be
        // closed.
        sprite("icon_close", close.x, close.y, close.w, close.h, local.closable() ? 1.f : 90 / 255.f);
    }
    tint_web_draw(commands_.data(), static_cast<int>(commands_.size() / kFloats), 29, 42, 74);
}

void WebRenderer::drawAdvertText(const std::string& text, float centreX, float top, float size, Color color,
                                 float wrap) {
    static const std::string font = "DejaVuSans-Bold";
    // Size and wrap width are cut to whole pixels here, not rounded as in drawText(): 34 at a unit
    // of 0.7 is 23.8 and asks for 23.
    WebLabels::Request r{&text,         &font,          static_cast<int>(size), byte(color.r), byte(color.g),
                         byte(color.b), static_cast<int>(wrap), static_cast<int>(Text::Align::Center)};
    WebLabels::Label label = labels_.get(r);
    if (!label.id) return;
    float lw = static_cast<float>(label.width), lh = static_cast<float>(label.height);
    WebQuad q;
    // The top is already measured downwards, so the corners are set directly and not through
    // boxQuadOf(). Rounding puts the label on whole pixels, as drawText() does.
    float x = std::round(centreX - lw / 2), y = std::round(top);
    q.corners[0] = {x, y};
    q.corners[1] = {x + lw, y};
    q.corners[2] = {x + lw, y + lh};
    q.corners[3] = {x, y + lh};
    add(Kind::Label, label.id, 0, q);
}

}  // namespace tint
