/*
 * Switches its own object off at creation unless the preference store reports another running
 * copy.
 */
#include "state/SaveNotice.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

TINT_COMPONENT(SaveNotice) {}

void SaveNotice::onCreate() {
    if (!world().prefs().anotherCopyRunning()) object().setActive(false);
}
