/*
 * Shows or hides a confirmation object and, once the player confirms, clears progress from the
 * store, resets the class-level variables, reloads them from what is left and returns to the start
 * scene.
 */
#include "state/ResetProgress.h"

#include <string>
#include <vector>

#include "flow/SceneList.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "settings/ColourSymbols.h"
#include "settings/Music.h"
#include "settings/TurnMusic.h"
#include "state/Load.h"
#include "state/Save.h"

TINT_COMPONENT(ResetProgress) {
    b.field("confirm", &ResetProgress::confirm)
        .op("Ask", &ResetProgress::Ask)
        .op("Cancel", &ResetProgress::Cancel)
        .op("Confirm", &ResetProgress::Confirm);
}

void ResetProgress::onFirstFrame() {
    // The object is optional: with none set, Ask and Cancel do nothing, but Confirm still resets.
    if (confirm) confirm->setActive(false);
}

void ResetProgress::Ask() {
    if (confirm) confirm->setActive(true);
}

void ResetProgress::Cancel() {
    if (confirm) confirm->setActive(false);
}

void ResetProgress::Confirm() {
    tint::PrefStore& prefs = world().prefs();
    // Cleared before loadStored reads the store, so old progress cannot come back.
    Save::clearProgress(prefs);
    // The run goes on: the advertising SDK is started already and the start-up touch block is over.
    const int started = Music::firster;
    // Has to run before the loads below, or it would undo them.
    tint::ClassVariables::instance().resetAll();
    Load::loadStored(prefs);
    // With no stored key, the value left by resetAll stands.
    if (prefs.hasKey("musicOn")) TurnMusic::musicOn = prefs.getInt("musicOn");
    if (prefs.hasKey("soundOn")) TurnMusic::soundOn = prefs.getInt("soundOn");
    Music::firster = started;
    world().time().setGameSpeed(1);
    world().scenes().load(SceneList::kStart);
}
