/*
 * Ties a menu button to harder series 2. LevelHarder2 is the frontier used for drawing; a press
 * passes the series number, from which harderGo finds the frontier.
 */
#include "flow/LevelChooserHarder2.h"

#include "flow/LevelButton.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(LevelChooserHarder2, LevelHarder2);

TINT_COMPONENT(LevelChooserHarder2) {
    b.field("classic", &LevelChooserHarder2::classic)
        .field("comleted", &LevelChooserHarder2::comleted)
        .field("current", &LevelChooserHarder2::current)
        .field("WhatLevel", &LevelChooserHarder2::WhatLevel)
        .op("GoLevel", &LevelChooserHarder2::GoLevel);
}

void LevelChooserHarder2::onFirstFrame() {
    LevelButton::showHarder(*this, WhatLevel, LevelHarder2, classic, comleted, current);
}

// The 2 also becomes Levels::gamamode when the level starts, so it must stay the number of this
// series.
void LevelChooserHarder2::GoLevel() {
    LevelButton::harderGo(*this, 2, WhatLevel);
}
