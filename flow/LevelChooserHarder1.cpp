/*
 * Ties a menu button to harder series 1. Drawing uses the frontier held in LevelHarder1, while a
 * press hands over only the series number and lets harderGo look the frontier up.
 */
#include "flow/LevelChooserHarder1.h"

#include "flow/LevelButton.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(LevelChooserHarder1, LevelHarder1);

TINT_COMPONENT(LevelChooserHarder1) {
    b.field("classic", &LevelChooserHarder1::classic)
        .field("comleted", &LevelChooserHarder1::comleted)
        .field("current", &LevelChooserHarder1::current)
        .field("WhatLevel", &LevelChooserHarder1::WhatLevel)
        .op("GoLevel", &LevelChooserHarder1::GoLevel);
}

// The look is worked out once, so a later change of LevelHarder1 does not redraw the button.
void LevelChooserHarder1::onFirstFrame() {
    LevelButton::showHarder(*this, WhatLevel, LevelHarder1, classic, comleted, current);
}

void LevelChooserHarder1::GoLevel() {
    LevelButton::harderGo(*this, 1, WhatLevel);
}
