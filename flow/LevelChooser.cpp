#include "flow/LevelChooser.h"

#include "flow/LevelButton.h"
#include "flow/Levels.h"
#include "flow/SceneList.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_CLASS_VARIABLE(LevelChooser, mode);

TINT_COMPONENT(LevelChooser) {
    b.field("classic", &LevelChooser::classic)
        .field("completed", &LevelChooser::completed)
        .field("current", &LevelChooser::current)
        .field("WhatLevel", &LevelChooser::WhatLevel)
        .op("GoLevel", &LevelChooser::GoLevel);
}

void LevelChooser::onFirstFrame() {
    const int frontier = Levels::level;
    if (WhatLevel < frontier)
        LevelButton::show(*this, completed);
    else if (WhatLevel == frontier)
        LevelButton::show(*this, current);
    else
        LevelButton::show(*this, classic);
}

void LevelChooser::GoLevel() {
    const int frontier = Levels::level;
    if (frontier < WhatLevel) return;
    mode = WhatLevel < frontier ? 1 : 0;
    world().time().setGameSpeed(1);
    world().scenes().load(SceneList::classicScene(WhatLevel));
}
