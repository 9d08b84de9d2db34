/*
 * Flips one static flag between 0 and 1 and reports the change by the flag's address.
 */
#include "settings/ColourSymbols.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"

TINT_CLASS_VARIABLE(ColourSymbols, on);

TINT_COMPONENT(ColourSymbols) {
    b.op("Toggle", &ColourSymbols::Toggle);
}

void ColourSymbols::Toggle() {
    on = on ? 0 : 1;
    // Comes after the flip, so the flag already holds its new value.
    tint::StateChanges::changed(world(), &on);
}
