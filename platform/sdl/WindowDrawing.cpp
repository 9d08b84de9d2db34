/*
 * Opens an SDL window with a renderer picked by name, lends that renderer to a world and shows
 * what was drawn. The constructor stops at the first failure, leaving a message in error_ and a
 * null renderer, which is what ready() tests; drawing and presenting then do nothing.
 */
#include "platform/sdl/WindowDrawing.h"

#include <SDL.h>

#include "platform/core/World.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/Window.h"

namespace tint {

namespace {
// Gives the position in SDL's driver list that SDL_CreateRenderer takes, or -1 when no driver has
// exactly this name.
int driverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}
}  // namespace

struct WindowDrawing::Target {
    SdlSession session;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Renderer* drawing = nullptr;
};

WindowDrawing::WindowDrawing(int width, int height, const std::string& rendererName)
    : target_(std::make_unique<Target>()) {
    if (!target_->session.ok()) {
        error_ = target_->session.error();
        return;
    }
    // Checked before a window opens: SDL_CreateRenderer would take -1 as leave to pick a driver
    // itself.
    if (rendererName != "chosen" && driverIndex(rendererName) < 0) {
        error_ = "no renderer named '" + rendererName + "'";
        return;
    }
    target_->window = SDL_CreateWindow("tintmaze bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       width, height, 0);
    if (!target_->window) {
        error_ = SDL_GetError();
        return;
    }
    bool vsync = false;
    if (rendererName == "chosen")
        target_->renderer = RendererChoice::create(target_->window, vsync);
    else if (rendererName == "software")
        target_->renderer = RendererChoice::createSoftware(target_->window);
    else
        target_->renderer = SDL_CreateRenderer(target_->window, driverIndex(rendererName), 0);
    if (target_->renderer) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(target_->renderer, &info);
        if (info.name) rendererName_ = info.name;
    }
    if (!target_->renderer) error_ = SDL_GetError();
}

WindowDrawing::~WindowDrawing() {
    // The renderer goes before its window, and both before target_ frees the session they were
    // made under.
    if (target_->renderer) SDL_DestroyRenderer(target_->renderer);
    if (target_->window) SDL_DestroyWindow(target_->window);
}

bool WindowDrawing::ready() const {
    return target_->renderer != nullptr;
}

void WindowDrawing::drawWorldHere(World& world) {
    if (!ready()) return;
    auto renderer = std::make_unique<Renderer>(target_->renderer, world.assets());
    // The world takes ownership on the next line, so this plain pointer, which geometryCalls()
    // reads, is good only while that world lives.
    target_->drawing = renderer.get();
    world.addService(std::move(renderer));
}

void WindowDrawing::present() {
    if (ready()) SDL_RenderPresent(target_->renderer);
}

long WindowDrawing::geometryCalls() const {
    return target_->drawing ? target_->drawing->geometryCalls() : 0;
}

}  // namespace tint
