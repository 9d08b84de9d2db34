#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Service.h"

namespace tint {

// Lines in world space for looking at paths and the like. Code adds them every frame; the window
// draws them while they are switched on (F3). Headless they are collected and dropped.
class DebugLines : public Service {
  public:
    struct Line {
        Vec3 from, to;
        Color color;
    };

    void add(Vec3 from, Vec3 to, Color color = {1, 0.2f, 0.8f, 1});
    // Adds a line when the world has the service; does nothing otherwise.
    static void line(World& world, Vec3 from, Vec3 to, Color color = {1, 0.2f, 0.8f, 1});

    const std::vector<Line>& lines() const { return lines_; }
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }

    void beginFrame(World& world) override;

  private:
    std::vector<Line> lines_;
    bool visible_ = false;
};

}  // namespace tint
