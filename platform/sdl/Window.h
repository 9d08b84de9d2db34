#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/view/DisplayMode.h"

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Window;

namespace tint {

// SDL with its image and font libraries, set up for the life of the window game.
class SdlSession {
  public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    // Game controllers (finding them scans the input devices) start once the first picture is up;
    // those already plugged in then arrive as newly added ones.
    static void startControllers();

  private:
    static bool hasDisplay();
    bool ok_ = false;
    bool ttf_ = false;
    std::string error_;
};

// The game's window and its renderer: GL with a real GPU, software otherwise (see RendererChoice).
class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens at `place` when it still lies on a display, else centred at the usual size.
    bool open(bool fullscreen, const std::optional<DisplayMode::Place>& place, std::string& error);
    // Where the window is, or where it goes back to when it leaves full screen.
    DisplayMode::Place place() const;
    void toggleFullscreen();
    void setFullscreen(bool on);
    bool fullscreen() const;
    SDL_Renderer* renderer() const { return renderer_; }
    Vec2 drawableSize() const;
    Vec2 pixelScale() const;  // drawable pixels per window point
    void setDrawableSize(int width, int height);  // a window (not full screen) of that many pixels
    bool vsync() const { return vsync_; }

    // Writes what has been drawn so far (before presenting) as a PNG; false with a log line.
    bool saveScreenshot(const std::filesystem::path& file) const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool fullscreen_ = false;
    SDL_Rect windowed_{};  // where the window was before it covered the display
};

}  // namespace tint
