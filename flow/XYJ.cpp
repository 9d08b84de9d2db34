#include "flow/XYJ.h"

#include "flow/LevelChooserHarder1.h"
#include "flow/Levels.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/StateChanges.h"

TINT_COMPONENT(XYJ) {
    b.op("Plus", &XYJ::Plus).op("Minus", &XYJ::Minus);
}

void XYJ::Plus() {
    Levels::level += 1;
    storeFrontiers();
}

void XYJ::Minus() {
    Levels::level -= 1;
    storeFrontiers();
}

// As the levels saver does: the classic frontier and the first harder one, in this order.
void XYJ::storeFrontiers() {
    tint::StateChanges::changed(world(), &Levels::level);
    tint::StateChanges::changed(world(), &LevelChooserHarder1::LevelHarder1);
}
