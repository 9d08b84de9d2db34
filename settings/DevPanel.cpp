/*
 * Shows or hides the developer panel once, at creation; without a DisplayMode service it is
 * hidden.
 */
#include "settings/DevPanel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/DisplayMode.h"

TINT_COMPONENT(DevPanel) {
    b.field("panel", &DevPanel::panel);
}

void DevPanel::onCreate() {
    auto* display = world().service<tint::DisplayMode>();
    if (panel) panel->setActive(display && display->developer);
}
