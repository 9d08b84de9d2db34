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

void LevelChooserHarder3::onFirstFrame() {
    switch (LevelButton::harderLook(WhatLevel, LevelHarder3)) {
        case LevelButton::Look::Completed:
            LevelButton::show(*this, comleted);
            break;
        case LevelButton::Look::Current:
            LevelButton::show(*this, current);
            break;
        case LevelButton::Look::Locked:
            LevelButton::show(*this, classic);
            break;
    }
}

void LevelChooserHarder3::GoLevel() {
    LevelButton::harderGo(*this, 3, WhatLevel);
}
