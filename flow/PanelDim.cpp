/*
 * Checks the panels every frame and makes the dimming layer follow them; unset panels count as
 * closed.
 */
#include "flow/PanelDim.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

TINT_COMPONENT(PanelDim) {
    b.field("dim", &PanelDim::dim).field("panels", &PanelDim::panels);
}

bool PanelDim::anyPanelUp() const {
    for (const auto& panel : panels)
        if (panel && panel->activeInTree()) return true;
    return false;
}

void PanelDim::onFirstFrame() {
    onFrame();
}

void PanelDim::onFrame() {
    if (!dim) return;
    const bool up = anyPanelUp();
    // Comparing with the layer's own flag means setActive is called only when the state has to
    // change.
    if (dim->activeFlag() != up) dim->setActive(up);
}
