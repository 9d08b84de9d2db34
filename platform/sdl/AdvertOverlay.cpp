/*
 * Draws a full-screen advert card with a close button and takes the input meant for it while it is
 * up. Everything is laid out from the current screen size, and the button's box is worked out by
 * one method for both drawing and hit tests, so the two cannot drift apart. Closing goes through
 * the adverts object, which this code only notifies.
 */
#include "platform/sdl/AdvertOverlay.h"

#include <algorithm>

#include "platform/ads/Adverts.h"
#include "platform/ads/LocalAdverts.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace tint {

namespace {
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kInk{29, 42, 74, 255};
constexpr SDL_Color kGold{255, 196, 61, 255};

// Escape, the Android back key and the controller's B button all count as the close button.
bool closeKey(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN) return e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK;
    return e.type == SDL_CONTROLLERBUTTONDOWN && e.cbutton.button == SDL_CONTROLLER_BUTTON_B;
}

bool inside(SDL_FRect box, float x, float y) {
    return x >= box.x && x <= box.x + box.w && y >= box.y && y <= box.y + box.h;
}
}  // namespace

AdvertOverlay::AdvertOverlay(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer),
      sprites_(std::make_unique<SpriteCache>(renderer, assets)),
      texts_(std::make_unique<TextCache>(renderer, assets)) {}

AdvertOverlay::~AdvertOverlay() = default;

// The side is a tenth of the shorter screen edge but at least 48 pixels: 1920 x 1080 gives 108, a
// 400-pixel edge gives 48. The gap to the top and right edges is 0.3 of the side.
SDL_FRect AdvertOverlay::closeBox() const {
    float side = std::max(48.f, std::min(screen_.x, screen_.y) * 0.1f);
    return {screen_.x - side * 1.3f, side * 0.3f, side, side};
}

// Returns true when the event is used up here.
bool AdvertOverlay::handle(const SDL_Event& e, Adverts& adverts) {
    if (closeKey(e)) {
        adverts.closeByUser();
        return true;
    }
    // SDL also makes mouse events out of touches. Those are left out, since the finger event below
    // already handles the tap. Mouse positions come in window units and are scaled to pixels.
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) {
        if (inside(closeBox(), e.button.x * pixelScale_.x, e.button.y * pixelScale_.y)) adverts.closeByUser();
        return true;
    }
    if (e.type == SDL_FINGERDOWN) {
        // SDL gives finger positions as fractions from 0 to 1, so 0.5 on a 1920-pixel screen is
        // 960.
        if (inside(closeBox(), e.tfinger.x * screen_.x, e.tfinger.y * screen_.y)) adverts.closeByUser();
        return true;
    }
    // The window's own keys (fullscreen, screenshot) still work.
    if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_F11 || e.key.keysym.sym == SDLK_F12)) return false;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            return true;
        default:
            // Events of other kinds, such as quit or window changes, go on to the caller.
            return false;
    }
}

void AdvertOverlay::drawSprite(const std::string& name, SDL_FRect box, Uint8 alpha) {
    SDL_Texture* texture = sprites_->get(name, std::max(box.w, box.h));
    if (!texture) return;
    // The alpha belongs to the cached texture and not to this one draw, so it is set back to 255
    // afterwards; otherwise a dimmed icon would stay dim the next time it is used.
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopyF(renderer_, texture, nullptr, &box);
    SDL_SetTextureAlphaMod(texture, 255);
}

// `centreX` is the middle of the text and `top` its upper edge. The colour's alpha is not passed
// on.
void AdvertOverlay::drawText(const std::string& text, float centreX, float top, float size, SDL_Color colour,
                             float wrap) {
    TextCache::Request request{text,     "DejaVuSans-Bold", static_cast<int>(size), colour.r,
                               colour.g, colour.b,          static_cast<int>(wrap), 1};
    TextCache::Label label = texts_->get(request);
    if (!label.texture) return;
    SDL_FRect box{centreX - label.width / 2.f, top, static_cast<float>(label.width),
                  static_cast<float>(label.height)};
    SDL_RenderCopyF(renderer_, label.texture, nullptr, &box);
}

void AdvertOverlay::draw(const LocalAdverts& local) {
    if (!local.shown()) return;
    const auto& shown = *local.shown();
    // The card is 1400 x 840 units; in a portrait window it still takes most of the width.
    const float w = screen_.x, h = screen_.y, unit = std::min(w / 1500.f, h / 1080.f);
    // Fills the screen first, so the last frame does not show through if the background sprite is
    // missing.
    SDL_SetRenderDrawColor(renderer_, kInk.r, kInk.g, kInk.b, 255);
    SDL_RenderClear(renderer_);
    drawSprite("background_menu", {0, 0, w, h});
    SDL_FRect card{w / 2 - 700 * unit, h / 2 - 420 * unit, 1400 * unit, 840 * unit};
    drawSprite("panel", card);
    float side = 320 * unit;
    // In card units the picture spans 90 to 410 from the top, the title starts at 430, the line at
    // 580 and the footer at 690. A taller picture or a longer title runs into what follows.
    drawSprite(shown.card.picture, {w / 2 - side / 2, card.y + 90 * unit, side, side});
    float wrap = card.w - 120 * unit;
    drawText(shown.card.title, w / 2, card.y + 430 * unit, 50 * unit, kWhite, wrap);
    drawText(shown.card.line, w / 2, card.y + 580 * unit, 34 * unit, kWhite, wrap);
    drawText(local.footer(), w / 2, card.y + card.h - 150 * unit, 34 * unit, kGold, wrap);
    drawText("Advert · Реклама", 200 * unit, 30 * unit, 32 * unit, kWhite, 0);
    // Dimmed until the advert can be closed.
    drawSprite("icon_close", closeBox(), local.closable() ? 255 : 90);
}

}  // namespace tint
