/*
 * Switches one panel object on or off through two named operations; with no panel set, both do
 * nothing.
 */
#include "flow/PanelSwitch.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

TINT_COMPONENT(PanelSwitch) {
    b.field("panel", &PanelSwitch::panel).op("Open", &PanelSwitch::Open).op("Close", &PanelSwitch::Close);
}

void PanelSwitch::Open() {
    if (panel) panel->setActive(true);
}

void PanelSwitch::Close() {
    if (panel) panel->setActive(false);
}
