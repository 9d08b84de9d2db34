#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tint {

class World;

// A window-less drawing target: the software renderer into a surface of its own. Tests and benches
// draw a world into it and read pixels back without knowing SDL.
class OffscreenDrawing {
  public:
    OffscreenDrawing(int width, int height);
    ~OffscreenDrawing();
    OffscreenDrawing(const OffscreenDrawing&) = delete;
    OffscreenDrawing& operator=(const OffscreenDrawing&) = delete;

    bool ready() const;
    const std::string& error() const { return error_; }

    // Gives the world a renderer that draws here (the world must not outlive this target).
    void drawWorldHere(World& world);
    // Geometry calls the world's drawing has made here so far (one per run of quads that share a
    // texture).
    long geometryCalls() const;
    // The colour last drawn at a pixel (x right, y down), as 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;

  private:
    struct Target;
    std::unique_ptr<Target> target_;
    std::string error_;
};

// Writes a PNG of one colour (0xAARRGGBB): a picture for tests that need a real PNG file.
bool writeSolidPng(const std::filesystem::path& file, int width, int height, std::uint32_t argb);

}  // namespace tint
