#include "platform/view/ScreenSize.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"

namespace tint {

namespace {
[[maybe_unused]] const bool registered =
    WorldSetup::add([](World& world) { world.addService(std::make_unique<ScreenSize>()); });
}  // namespace

void ScreenSize::set(int width, int height) {
    // A minimised window can report 0; keep the last real size so no division by zero follows.
    if (width > 0) width_ = width;
    if (height > 0) height_ = height;
}

int ScreenSize::widthOf(const World& world) {
    auto* s = world.service<ScreenSize>();
    return s ? s->width() : kDefaultWidth;
}

int ScreenSize::heightOf(const World& world) {
    auto* s = world.service<ScreenSize>();
    return s ? s->height() : kDefaultHeight;
}

}  // namespace tint
