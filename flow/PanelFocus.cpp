/*
 * Tells the UI focus service that a panel is open. One active panel is enough, so the search stops
 * there; null panels are skipped.
 */
#include "flow/PanelFocus.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiFocus.h"

void notePanelsForKeys(tint::World& world, std::initializer_list<const tint::SceneObject*> panels) {
    auto* focus = world.service<tint::UiFocus>();
    if (!focus) return;
    for (const tint::SceneObject* panel : panels)
        if (panel && panel->activeInTree()) {
            focus->markPanelOpen();
            return;
        }
}
