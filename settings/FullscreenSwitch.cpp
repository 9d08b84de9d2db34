/*
 * Asks the display service to enter or leave full screen and swaps the picture on its own object
 * to match. The first frame shows the state the display reports, while a toggle shows the state
 * just asked for.
 */
#include "settings/FullscreenSwitch.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/view/DisplayMode.h"

TINT_COMPONENT(FullscreenSwitch) {
    b.field("sprite1", &FullscreenSwitch::sprite1)
        .field("sprite2", &FullscreenSwitch::sprite2)
        .op("Toggle", &FullscreenSwitch::Toggle);
}

void FullscreenSwitch::onFirstFrame() {
    auto* display = world().service<tint::DisplayMode>();
    show(display && display->fullscreen());
}

void FullscreenSwitch::Toggle() {
    auto* display = world().service<tint::DisplayMode>();
    if (!display) return;
    const bool on = !display->fullscreen();
    display->requestFullscreen(on);
    // Uses the requested value instead of reading fullscreen() back, so the picture does not
    // depend on when the request takes effect.
    show(on);
}

void FullscreenSwitch::show(bool fullscreen) {
    if (auto* image = find<tint::Image>()) image->sprite = fullscreen ? sprite1 : sprite2;
}
