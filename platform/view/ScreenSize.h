#pragma once

#include "platform/core/Math.h"
#include "platform/core/Service.h"

namespace tint {

// The size of the drawable area in pixels. The window keeps it up to date; headless it stays at
// the phone-like 1920x1080 that the scenes are laid out for.
class ScreenSize : public Service {
  public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    int width() const { return width_; }
    int height() const { return height_; }
    void set(int width, int height);

    // The world's screen size, or the default when the world has no such service.
    static int widthOf(const World& world);
    static int heightOf(const World& world);

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace tint
