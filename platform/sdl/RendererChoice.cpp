/*
 * Picks and creates the SDL renderer for a window. A driver named by hint settles the choice
 * first; otherwise the environment and device nodes are checked before any GL starts, and an
 * accelerated renderer that turns out to run on a software rasteriser is destroyed again. Each
 * failed or rejected accelerated attempt ends in SDL's software renderer.
 */
#include "platform/sdl/RendererChoice.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace tint {

namespace {
// Unset, empty, "0" and "false" in any case mean no; any other value, even "no", means yes.
bool envSaysYes(const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v && SDL_strcmp(v, "0") != 0 && SDL_strcasecmp(v, "false") != 0;
}

bool envNamesSoftwareDriver(const char* name) {
    const char* v = SDL_getenv(name);
    if (!v) return false;
    return SDL_strcasecmp(v, "llvmpipe") == 0 || SDL_strcasecmp(v, "softpipe") == 0 ||
           SDL_strcasecmp(v, "swrast") == 0;
}

// A GPU shows itself as a device node: a DRM card or render node, or NVIDIA's own.
bool hasGpuDevice() {
    namespace fs = std::filesystem;
    // With an error code a missing folder ends the search quietly instead of throwing.
    std::error_code ec;
    if (fs::exists("/dev/nvidia0", ec)) return true;
    for (fs::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
}

// Needs a current GL context, so it must run while the GL renderer still exists.
std::string glRendererString() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}
}  // namespace

bool RendererChoice::softwareRasteriser(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(name) != std::string::npos) return true;
    return false;
}

bool RendererChoice::onlySoftwareGl() {
    if (envSaysYes("LIBGL_ALWAYS_SOFTWARE") || envNamesSoftwareDriver("GALLIUM_DRIVER")) return true;
#ifdef __linux__
    return !hasGpuDevice();
#else
    // Without device nodes to look at, the answer is left to the GL string check in
    // createAccelerated.
    return false;
#endif
}

SDL_Renderer* RendererChoice::create(SDL_Window* window, bool& vsync) {
    vsync = false;
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool explicitChoice = named && *named;
    bool software = explicitChoice ? SDL_strcasecmp(named, "software") == 0 : onlySoftwareGl();
    if (software) return createSoftware(window);
    // A driver named by hint skips the GL string check, so a GL asked for by name is kept even on
    // a software rasteriser.
    if (SDL_Renderer* r = createAccelerated(window, vsync, !explicitChoice)) return r;
    return createSoftware(window);
}

SDL_Renderer* RendererChoice::createSoftware(SDL_Window* window) {
    // Without this SDL would present the software renderer's pixels through a GL texture.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* RendererChoice::createAccelerated(SDL_Window* window, bool& vsync, bool checkGl) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        Log::info(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    // Comparing six characters matches "opengl" as well as "opengles2".
    if (checkGl && info.name && SDL_strncmp(info.name, "opengl", 6) == 0) {
        std::string gl = glRendererString();
        if (softwareRasteriser(gl)) {
            Log::info("GL is a software rasteriser (" + gl + "); drawing in software");
            // A window can have only one renderer, so this one must go before create makes the
            // software one.
            SDL_DestroyRenderer(r);
            return nullptr;
        }
    }
    // Vsync was only requested above; the flags tell whether it was granted.
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return r;
}

}  // namespace tint
