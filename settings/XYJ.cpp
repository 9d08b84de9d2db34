/*
 * Steps the static level number up or down by one per press and saves the levels after the change,
 * so the new number is the one stored.
 */
#include "settings/XYJ.h"

#include "flow/Levels.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "state/Save.h"

TINT_COMPONENT(XYJ) {
    b.op("Plus", &XYJ::Plus).op("Minus", &XYJ::Minus);
}

void XYJ::Plus() {
    Levels::level += 1;
    Save::saveLevels(world().prefs());
}

void XYJ::Minus() {
    Levels::level -= 1;
    Save::saveLevels(world().prefs());
}
