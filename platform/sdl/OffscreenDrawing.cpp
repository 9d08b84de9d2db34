/*
 * Sets up an SDL software renderer over a memory surface and lends it to a world. Construction can
 * fail part way, so callers check ready first; an unready target ignores drawWorldHere and reads
 * every pixel as 0. The Renderer is handed over to the world, and only a raw pointer to it is kept
 * for counting calls.
 */
#include "platform/sdl/OffscreenDrawing.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/core/World.h"
#include "platform/sdl/Renderer.h"

namespace tint {

struct OffscreenDrawing::Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool text = false;
    Renderer* drawing = nullptr;
};

OffscreenDrawing::OffscreenDrawing(int width, int height) : target_(std::make_unique<Target>()) {
    target_->text = TTF_Init() == 0;
    target_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target_->surface) target_->renderer = SDL_CreateSoftwareRenderer(target_->surface);
    if (!target_->renderer) error_ = SDL_GetError();
}

OffscreenDrawing::~OffscreenDrawing() {
    // The renderer draws into the surface, so it goes first; TTF_Quit pairs only with a TTF_Init
    // that succeeded.
    if (target_->renderer) SDL_DestroyRenderer(target_->renderer);
    if (target_->surface) SDL_FreeSurface(target_->surface);
    if (target_->text) TTF_Quit();
}

bool OffscreenDrawing::ready() const {
    return target_->renderer != nullptr;
}

void OffscreenDrawing::drawWorldHere(World& world) {
    if (!ready()) return;
    auto renderer = std::make_unique<Renderer>(target_->renderer, world.assets());
    // Noted before the move empties the unique_ptr. geometryCalls relies on the world still
    // keeping that service.
    target_->drawing = renderer.get();
    world.addService(std::move(renderer));
}

long OffscreenDrawing::geometryCalls() const {
    return target_->drawing ? target_->drawing->geometryCalls() : 0;
}

std::uint32_t OffscreenDrawing::pixel(int x, int y) const {
    std::uint32_t value = 0;
    if (!ready()) return value;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(target_->renderer, &one, SDL_PIXELFORMAT_ARGB8888, &value, 4);
    return value;
}

bool writeSolidPng(const std::filesystem::path& file, int width, int height, std::uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // SDL_FillRect wants a value in the surface's own format, so argb can go in as it is.
    SDL_FillRect(s, nullptr, argb);
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace tint
