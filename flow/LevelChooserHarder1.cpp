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

void LevelChooserHarder1::onFirstFrame() {
    switch (LevelButton::harderLook(WhatLevel, LevelHarder1)) {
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

void LevelChooserHarder1::GoLevel() {
    LevelButton::harderGo(*this, 1, WhatLevel);
}
