#pragma once

#include <memory>
#include <string>

namespace tint {

class World;

// A window drawn by one of SDL's renderers, named as SDL names them ("opengl", "software", the
// latter presenting as the game does without GL), or "chosen": the one the game would choose.
// Benches draw a world into it and present it like the game, without knowing SDL.
class WindowDrawing {
  public:
    WindowDrawing(int width, int height, const std::string& rendererName);
    ~WindowDrawing();
    WindowDrawing(const WindowDrawing&) = delete;
    WindowDrawing& operator=(const WindowDrawing&) = delete;

    bool ready() const;
    const std::string& error() const { return error_; }
    // The renderer SDL made, by SDL's name for it.
    const std::string& rendererName() const { return rendererName_; }

    // Gives the world a renderer that draws here (the world must not outlive this window).
    void drawWorldHere(World& world);
    void present();
    long geometryCalls() const;

  private:
    struct Target;
    std::unique_ptr<Target> target_;
    std::string error_;
    std::string rendererName_;
};

}  // namespace tint
