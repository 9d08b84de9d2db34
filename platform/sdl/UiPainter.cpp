/*
 * Turns the canvases of a world into quads for the batch, element by element, and adds the focus
 * frame last. Each element passes through drawImage, drawScrollbar, drawJoystick and drawText,
 * which do nothing unless the object has the matching enabled component. Boxes keep y up until
 * boxQuad flips them, which is why the screen height is handed down everywhere. Pictures mostly go
 * through addPicture, which prefers a copy at the exact size; texts are fitted first and then
 * fetched from the text cache.
 */
#include "platform/sdl/UiPainter.h"

#include "platform/sdl/QuadBatch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/sdl/ExactSizeTextures.h"
#include "platform/sdl/Quad.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiLayout.h"

namespace tint {

namespace {
const char* const kTrackSprite = "bar_back";
const char* const kFillSprite = "bar_fill";
const char* const kHandleSprite = "joystick_knob";

// A box (y up) as a quad in window pixels (y down).
Quad boxQuad(float x, float y, float w, float h, float screenHeight, Color color) {
    // The quad starts at the box's top edge: y 10 and height 20 on a screen 720 high give 690.
    return rectQuad(x, screenHeight - (y + h), w, h, color);
}


Uint8 byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

void UiPainter::draw(World& world) {
    Vec2 screen = UiLayout::screenOf(world);
    UiLayout::canvases(world, canvases_);
    for (Canvas* canvas : canvases_) {
        UiLayout::elements(*canvas, screen, elements_);
        for (auto& e : elements_) drawElement(*e.object, e.box, screen.y);
    }
    if (auto* focus = world.service<UiFocus>(); focus && focus->focused())
        if (auto box = UiLayout::boxOf(focus->focused()->object(), screen))
            drawFocus(*box, focus->focused()->round, screen.y);
}

// A bright frame round the button the keys would press.
void UiPainter::drawFocus(const UiBox& box, bool round, float screenHeight) {
    // A twentieth of the shorter side, but at least 3 pixels: a side of 40 would give 2 and gets
    // 3, a side of 100 gets 5.
    float t = std::max(3.f, std::min(box.w, box.h) * 0.05f);
    const Color ring{1.f, 0.86f, 0.2f, 1.f};
    if (round) {
        float side = std::max(box.w, box.h) * 1.18f;
        Vec2 c = box.centre();
        // Without the ring sprite a round button falls through to the straight frame below, so the
        // focus still shows.
        if (auto* picture = sprites_.get("focus_ring", side)) {
            addPicture(picture, boxQuad(c.x - side / 2, c.y - side / 2, side, side, screenHeight, ring));
            return;
        }
    }
    float x = box.x - t, y = box.y - t, w = box.w + 2 * t, h = box.h + 2 * t;
    for (const Quad& q :
         {boxQuad(x, y, w, t, screenHeight, ring), boxQuad(x, y + h - t, w, t, screenHeight, ring),
          boxQuad(x, y, t, h, screenHeight, ring), boxQuad(x + w - t, y, t, h, screenHeight, ring)})
        batch_.add(nullptr, q);
}

void UiPainter::drawElement(const SceneObject& o, const UiBox& box, float screenHeight) {
    // Only a size of exactly zero is skipped; a negative one goes on, and drawImage takes its
    // absolute value when asking for a sprite.
    if (box.w == 0 || box.h == 0) return;
    drawImage(o, box, screenHeight);
    drawScrollbar(o, box, screenHeight);
    drawJoystick(o, box, screenHeight);
    drawText(o, box, screenHeight);
}

void UiPainter::drawImage(const SceneObject& o, const UiBox& box, float screenHeight) {
    const Image* image = o.findEnabled<Image>();
    if (!image) return;
    float shown = image->shownFraction();
    if (shown <= 0) return;
    float x = box.x, y = box.y, w = box.w, h = box.h;
    if (image->fill == Image::Fill::Horizontal) w *= shown;
    if (image->fill == Image::Fill::Vertical) h *= shown;
    Quad q = boxQuad(x, y, w, h, screenHeight, Button::drawnColor(o, image->color));
    // The texture is cut by the same share as the box, so the picture is cropped and not squeezed:
    // 0.25 of a box 200 wide draws 50 pixels with the left quarter. A vertical fill grows from the
    // bottom, so there v0 moves to 0.75 and the bottom quarter remains.
    if (image->fill == Image::Fill::Horizontal) q.u1 = shown;
    if (image->fill == Image::Fill::Vertical) q.v0 = 1 - shown;
    SDL_Texture* texture = nullptr;
    if (image->sprite) {
        // Asks by the full box, not the filled part, so the requested size stays the same while a
        // bar fills.
        texture = sprites_.get(image->sprite.name, std::max(std::abs(box.w), std::abs(box.h)));
        if (!texture) return;  // a missing sprite draws nothing, not a white block
    }
    addPicture(texture, q);
}

// A whole picture drawn upright comes from a copy at its exact size, as sprites in the world do:
// the joystick alone cost as much as the rest of a level scaled on the fly.
void UiPainter::addPicture(SDL_Texture* texture, const Quad& q) {
    // Snapping works on a copy, so that q itself still goes to the batch unchanged when no exact
    // copy is to be had.
    Quad snapped = q;
    int w = 0, h = 0;
    bool opaque = false;
    // A partly filled image has its texture coordinates cut and so takes the scaled path at the
    // end.
    bool whole = q.u0 == 0 && q.u1 == 1 && q.v0 == 0 && q.v1 == 1;
    if (texture && whole && exact_.wanted() && ExactSizeTextures::snapUpright(snapped, w, h))
        if (SDL_Texture* copy = exact_.get(texture, w, h, q.color.a >= 1, sprites_.replaced(), opaque)) {
            batch_.add(copy, snapped);
            return;
        }
    batch_.add(texture, q);
}

void UiPainter::drawScrollbar(const SceneObject& o, const UiBox& box, float screenHeight) {
    const Scrollbar* bar = o.findEnabled<Scrollbar>();
    if (!bar) return;
    float v = std::clamp(bar->value, 0.f, 1.f);
    float longest = std::max(box.w, box.h);
    // An enabled Image on the same object stands in for the track and fill; only the handle is
    // added then.
    if (!o.findEnabled<Image>()) {
        if (auto* track = sprites_.get(kTrackSprite, longest))
            batch_.add(track, boxQuad(box.x, box.y, box.w, box.h, screenHeight, {1, 1, 1, 1}));
        Quad fill = bar->vertical ? boxQuad(box.x, box.y, box.w, box.h * v, screenHeight, {1, 1, 1, 1})
                                  : boxQuad(box.x, box.y, box.w * v, box.h, screenHeight, {1, 1, 1, 1});
        if (bar->vertical)
            fill.v0 = 1 - v;
        else
            fill.u1 = v;
        if (v > 0)
            if (auto* texture = sprites_.get(kFillSprite, longest)) batch_.add(texture, fill);
    }
    // The handle is centred on the value, so it reaches past the box at both ends: on a bar 200 by
    // 20 it is 28 wide, and at value 1 half of it, 14 pixels, lies beyond the right edge.
    float side = std::min(box.w, box.h) * 1.4f;
    Vec2 at = bar->vertical ? Vec2{box.x + box.w / 2, box.y + box.h * v}
                            : Vec2{box.x + box.w * v, box.y + box.h / 2};
    if (auto* handle = sprites_.get(kHandleSprite, side))
        addPicture(handle, boxQuad(at.x - side / 2, at.y - side / 2, side, side, screenHeight, {1, 1, 1, 1}));
}

void UiPainter::drawJoystick(const SceneObject& o, const UiBox& box, float screenHeight) {
    const Joystick* j = o.findEnabled<Joystick>();
    if (!j) return;
    if (!o.findEnabled<Image>() && j->base)
        if (auto* base = sprites_.get(j->base.name, std::max(box.w, box.h)))
            addPicture(base, boxQuad(box.x, box.y, box.w, box.h, screenHeight, {1, 1, 1, 1}));
    if (!j->knob) return;
    float side = box.w * j->knobSize;
    // The knob stays inside the joystick's own box, off whatever lies beside it.
    float radius = std::max(0.0f, std::min(box.w, box.h) / 2 - side / 2);
    // In a box 200 by 200 with knobSize 0.4 the knob is 80 wide and the radius 60, so a deflection
    // of length 1 brings its outer edge to 100 from the centre, just at the box's edge. A knob as
    // large as the box gets radius 0 and stays centred.
    Vec2 c = box.centre() + j->deflection() * radius;
    if (auto* knob = sprites_.get(j->knob.name, side))
        addPicture(knob, boxQuad(c.x - side / 2, c.y - side / 2, side, side, screenHeight, {1, 1, 1, 1}));
}

void UiPainter::drawText(const SceneObject& o, const UiBox& box, float screenHeight) {
    const Text* text = o.findEnabled<Text>();
    if (!text || text->text.empty() || text->color.a <= 0) return;
    // The font size follows the box's vertical scale: 20 at scale 1.5 asks for 30. If it rounds to
    // 0, the text cache returns an empty label and nothing is drawn.
    const int asked = static_cast<int>(std::lround(text->fontSize * std::abs(box.scale.y)));
    const FittedText& fitted = fitter_.fit(text, text->text, text->font, asked, box.w, box.h);
    TextCache::Request r;
    // This is a view into the fitter's entry, so no other fit may come between here and the get
    // below.
    r.text = fitted.lines;
    r.font = text->font;
    r.pixelSize = fitted.pixelSize;
    // Alpha is left out of the request and put on the quad instead, so a fading text keeps using
    // one texture.
    r.r = byte(text->color.r), r.g = byte(text->color.g), r.b = byte(text->color.b);
    r.wrapWidth = 0;  // the fitter has placed every line break
    r.align = static_cast<int>(text->align);
    TextCache::Label label = texts_.get(r);
    if (!label.texture) return;
    float w = static_cast<float>(label.width), h = static_cast<float>(label.height);
    // r.align lines up the lines within the texture; this places the texture in the box. With a
    // box 200 wide and a label of 120, the offset is 0, 80 or 40 for left, right and centre.
    float x = text->align == Text::Align::Left    ? box.x
              : text->align == Text::Align::Right ? box.x + box.w - w
                                                  : box.x + (box.w - w) / 2;
    // A label taller than its box sticks out equally above and below.
    float y = box.y + (box.h - h) / 2;
    // Whole pixels keep the glyphs sharp.
    batch_.add(label.texture,
               boxQuad(std::round(x), std::round(y), w, h, screenHeight, {1, 1, 1, text->color.a}));
}

}  // namespace tint
