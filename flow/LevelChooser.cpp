/*
 * Draws a classic level button once, on the first frame, by comparing WhatLevel with the frontier
 * in Levels::level. A press makes the same comparison again with the value at that moment, so a
 * locked button stays without effect. The sprite and number drawing is shared with the harder
 * menus through LevelButton.
 */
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
    using Look = LevelButton::Look;
    const Look look = WhatLevel < frontier    ? Look::Completed
                      : WhatLevel == frontier ? Look::Current
                                              : Look::Locked;
    LevelButton::show(*this, look == Look::Completed ? completed : look == Look::Current ? current : classic);
    LevelButton::showNumber(*this, look);
}

void LevelChooser::GoLevel() {
    const int frontier = Levels::level;
    if (frontier < WhatLevel) return;
    // With the frontier at 7, level 5 is a replay and gives 1, while level 7 gives 0; level 8 has
    // already returned above.
    mode = WhatLevel < frontier ? 1 : 0;
    world().time().setGameSpeed(1);
    world().scenes().load(SceneList::classicScene(WhatLevel));
}
