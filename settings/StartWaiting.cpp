/*
 * Turns a canvas's input off on the first frame and back on after a short wait, with
 * Music::firster as the shared mark that this has been done.
 */
#include "settings/StartWaiting.h"

#include "platform/core/ComponentRegistry.h"
#include "settings/Music.h"

TINT_COMPONENT(StartWaiting) {
    b.field("graphicRaycaster", &StartWaiting::graphicRaycaster);
}

void StartWaiting::onFirstFrame() {
    if (Music::firster != 0) return;
    if (graphicRaycaster) graphicRaycaster->setEnabled(false);
    startRoutine(waiting());
    // Scenes opened later see the 1 and return at once.
    Music::firster = 1;
}

tint::Routine StartWaiting::waiting() {
    co_await tint::wait(1.2f);
    if (graphicRaycaster) graphicRaycaster->setEnabled(true);
}
