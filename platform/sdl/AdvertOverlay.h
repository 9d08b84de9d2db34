#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace tint {

class Adverts;
class Assets;
class LocalAdverts;
class SpriteCache;
class TextCache;

// The window's picture of a local advert: the card over the whole window, its countdown and the
// close button. While it is up it takes the keyboard, mouse, touch and gamepad.
class AdvertOverlay {
  public:
    AdvertOverlay(SDL_Renderer* renderer, const Assets& assets);
    ~AdvertOverlay();
    AdvertOverlay(const AdvertOverlay&) = delete;
    AdvertOverlay& operator=(const AdvertOverlay&) = delete;

    // True when the event was the advert's (everything the player does with keys, pointer or pad);
    // Escape, Back, the pad's B and the close button close it where closing is allowed.
    bool handle(const SDL_Event& event, Adverts& adverts);
    void draw(const LocalAdverts& local);
    void setScreen(Vec2 drawable, Vec2 pixelScale) {
        screen_ = drawable;
        pixelScale_ = pixelScale;
    }

    // Where the close button sits, in drawable pixels.
    SDL_FRect closeBox() const;

  private:
    void drawSprite(const std::string& name, SDL_FRect box, Uint8 alpha = 255);
    void drawText(const std::string& text, float centreX, float top, float size, SDL_Color colour,
                  float wrap);

    SDL_Renderer* renderer_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    Vec2 screen_{1920, 1080};
    Vec2 pixelScale_{1, 1};
};

}  // namespace tint
