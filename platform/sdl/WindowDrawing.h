#pragma once

#include <memory>
#include <string>

namespace tint {

class World;

// A hidden window drawn by one of SDL's renderers, named as SDL names them ("opengl",
// "software"): benches draw a world into it and present it like the game, without knowing SDL.
class WindowDrawing {
  public:
    WindowDrawing(int width, int height, const std::string& rendererName);
    ~WindowDrawing();
    WindowDrawing(const WindowDrawing&) = delete;
    WindowDrawing& operator=(const WindowDrawing&) = delete;

    bool ready() const;
    const std::string& error() const { return error_; }

    // Gives the world a renderer that draws here (the world must not outlive this window).
    void drawWorldHere(World& world);
    void present();
    long geometryCalls() const;

  private:
    struct Target;
    std::unique_ptr<Target> target_;
    std::string error_;
};

}  // namespace tint
