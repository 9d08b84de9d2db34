#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace tint {

// Which of SDL's renderers draws into a window. With a real GPU that is GL; when the only GL is a
// software rasteriser (no GPU device, or Mesa's llvmpipe, softpipe or swrast), SDL's own software
// renderer writing straight into the window's pixels costs a tenth of it. SDL_RENDER_DRIVER (and
// SDL_FRAMEBUFFER_ACCELERATION for the software one), when set, decide instead.
class RendererChoice {
  public:
    // The renderer for `window`, null with SDL's error; `vsync` says whether presenting waits.
    static SDL_Renderer* create(SDL_Window* window, bool& vsync);
    // SDL's software renderer, presenting through the window system rather than through GL.
    static SDL_Renderer* createSoftware(SDL_Window* window);
    // Whether the machine's only GL is a software rasteriser, as far as it can tell without GL.
    static bool onlySoftwareGl();
    // Whether a GL renderer string names a software rasteriser.
    static bool softwareRasteriser(const std::string& glRenderer);

  private:
    static SDL_Renderer* createAccelerated(SDL_Window* window, bool& vsync, bool checkGl);
};

}  // namespace tint
