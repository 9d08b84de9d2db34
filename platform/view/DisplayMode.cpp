/*
 * Creates the world's display mode on the first request and returns that same one afterwards, so
 * the set-up step and other callers share it.
 */
#include "platform/view/DisplayMode.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"

namespace tint {

namespace {
[[maybe_unused]] const bool registered = WorldSetup::add([](World& world) { DisplayMode::of(world); });
}  // namespace

DisplayMode& DisplayMode::of(World& world) {
    if (auto* mode = world.service<DisplayMode>()) return *mode;
    return world.addService(std::make_unique<DisplayMode>());
}

}  // namespace tint
