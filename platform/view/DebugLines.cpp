#include "platform/view/DebugLines.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"

namespace tint {

namespace {
[[maybe_unused]] const bool registered =
    WorldSetup::add([](World& world) { world.addService(std::make_unique<DebugLines>()); });
// A path drawn every frame for minutes must not grow without end if nobody draws.
constexpr std::size_t kMaxLines = 20000;
}  // namespace

void DebugLines::add(Vec3 from, Vec3 to, Color color) {
    if (lines_.size() < kMaxLines) lines_.push_back({from, to, color});
}

void DebugLines::line(World& world, Vec3 from, Vec3 to, Color color) {
    if (auto* lines = world.service<DebugLines>()) lines->add(from, to, color);
}

void DebugLines::beginFrame(World& world) {
    lines_.clear();
    if (world.input().keyPressed(Key::DebugPaths)) visible_ = !visible_;
}

}  // namespace tint
