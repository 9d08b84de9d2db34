/*
 * Ties a menu button to harder series 3. The button is drawn against LevelHarder3, and all checks
 * on a press are left to harderGo, which is given the series number.
 */
#include "flow/LevelChooserHarder3.h"

#include "flow/LevelButton.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(LevelChooserHarder3, LevelHarder3);

TINT_COMPONENT(LevelChooserHarder3) {
    b.field("classic", &LevelChooserHarder3::classic)
        .field("comleted", &LevelChooserHarder3::comleted)
        .field("current", &LevelChooserHarder3::current)
        .field("WhatLevel", &LevelChooserHarder3::WhatLevel)
        .op("GoLevel", &LevelChooserHarder3::GoLevel);
}

// Runs on the first frame only: a button already drawn keeps its look even if LevelHarder3 changes
// afterwards.
void LevelChooserHarder3::onFirstFrame() {
    LevelButton::showHarder(*this, WhatLevel, LevelHarder3, classic, comleted, current);
}

void LevelChooserHarder3::GoLevel() {
    LevelButton::harderGo(*this, 3, WhatLevel);
}
