#include "platform/sdl/Window.h"

#include <SDL.h>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/sdl/RendererChoice.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TINT_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TINT_LEAK_CHECKED 1
#endif
#ifdef TINT_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace tint {

namespace {
#ifdef TINT_LEAK_CHECKED
// The leak checker runs after Mesa has unloaded its DRI driver (swrast_dri.so under Xvfb): what the
// driver's own globals still held then looks leaked (240 bytes) from an unnamed module, which no
// suppression can name. Kept loaded in sanitizer builds, that memory stays reachable and nothing of
// the driver's is reported, so a leak of ours never hides behind it.
void keepDriDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string::npos) static_cast<std::vector<std::string>*>(found)->push_back(name);
            return 0;
        },
        &drivers);
    for (auto& name : drivers) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepDriDriversLoaded() {}
#endif
}  // namespace

SdlSession::SdlSession() {
    // SIGINT and SIGTERM belong to the game's own stop signal, which saves before quitting.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start SDL: ") + SDL_GetError();
        return;
    }
    if (!hasDisplay()) {
        error_ =
            "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "run with --headless to play without a window";
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    IMG_Init(IMG_INIT_PNG);
    ok_ = true;
}

void SdlSession::startControllers() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // none is no loss
}

// Without a display SDL quietly falls back to its off-screen driver and the game would run where
// nobody sees it. A driver asked for by name (SDL_VIDEODRIVER=dummy in tests) is taken as meant.
bool SdlSession::hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && *wanted;
}

SdlSession::~SdlSession() {
    IMG_Quit();
    if (ttf_) TTF_Quit();
    SDL_Quit();
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

namespace {
// A remembered place is used only while enough of it lies on a display that is still there.
bool onSomeDisplay(const DisplayMode::Place& p) {
    constexpr int kVisible = 64;
    SDL_Rect window{p.x, p.y, p.width, p.height}, display{}, common{};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_GetDisplayBounds(i, &display) == 0 && SDL_IntersectRect(&window, &display, &common) &&
            common.w >= kVisible && common.h >= kVisible)
            return true;
    return false;
}
}  // namespace

bool Window::open(bool fullscreen, const std::optional<DisplayMode::Place>& place, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect at{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), 1280, 720};
    if (place && onSomeDisplay(*place)) at = {place->x, place->y, place->width, place->height};
    window_ = SDL_CreateWindow("tintmaze", at.x, at.y, at.w, at.h, flags);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    renderer_ = RendererChoice::create(window_, vsync_);
    if (!renderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    keepDriDriversLoaded();
    setFullscreen(fullscreen);
    return true;
}

DisplayMode::Place Window::place() const {
    if (fullscreen_) return {windowed_.x, windowed_.y, windowed_.w, windowed_.h};
    DisplayMode::Place p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

void Window::toggleFullscreen() {
    setFullscreen(!fullscreen());
}

bool Window::fullscreen() const {
    return fullscreen_;
}

// The window is made to cover its display itself: borderless, at the display's origin and size.
// Asking for the desktop full-screen mode works only through a window manager; on a bare X server
// SDL would report the display's size while the window kept its own, so the picture was drawn for a
// surface the window did not have, and leaving it did not bring the window back.
void Window::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) return;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        SDL_RaiseWindow(window_);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    fullscreen_ = on;
}

Vec2 Window::drawableSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::pixelScale() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Vec2 d = drawableSize();
    if (w <= 0 || h <= 0) return {1, 1};
    return {d.x / w, d.y / h};
}

void Window::setDrawableSize(int width, int height) {
    if (fullscreen_) return;
    Vec2 scale = pixelScale();
    SDL_SetWindowSize(window_, static_cast<int>(width / scale.x), static_cast<int>(height / scale.y));
}

bool Window::saveScreenshot(const std::filesystem::path& file) const {
    Vec2 size = drawableSize();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                           shot->pitch) == 0;
    if (ok) {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
    }
    if (!ok) Log::error("cannot save the screenshot " + file.string() + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace tint
