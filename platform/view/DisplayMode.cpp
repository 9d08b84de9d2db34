/*
 * Registers, during static initialisation, a setup step that gives a world its DisplayMode
 * service.
 */
#include "platform/view/DisplayMode.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"

namespace tint {

namespace {
[[maybe_unused]] const bool registered =
    WorldSetup::add([](World& world) { world.addService(std::make_unique<DisplayMode>()); });
}  // namespace

}  // namespace tint
