/*
 * Toggles the missions panel through the `can` value of its looks, and starts missions mode at
 * stage 1 with 3 lives and 75 seconds, both recorded through StateChanges.
 */
#include "flow/MenuMissions.h"

#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "flow/SceneList.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"

TINT_CLASS_VARIABLE(MenuMissions, MissionLevel1);

TINT_COMPONENT(MenuMissions) {
    b.field("anim", &MenuMissions::anim)
        .field("player", &MenuMissions::player)
        .op("Show", &MenuMissions::Show)
        .op("Go", &MenuMissions::Go);
}

// The player object is hidden while the panel is open. WhatShow flips even when anim or player is
// not set, so the next call still closes.
void MenuMissions::Show() {
    if (WhatShow == 0) {
        WhatShow = 1;
        if (anim) anim->setInteger("can", 1);
        if (player) player->setActive(false);
    } else if (WhatShow == 1) {
        WhatShow = 0;
        if (anim) anim->setInteger("can", 0);
        if (player) player->setActive(true);
    }
}

// The load takes effect after this frame, so the mode is in force when the entry scene is looked up.
void MenuMissions::Go(int) {
    world().scenes().load(SceneList::missionsEntry());
    Levels::gamamode = SceneList::kMissionsMode;
    tint::StateChanges::changed(world(), "MissionsPlay.lifes", kStageLives);
    tint::StateChanges::changed(world(), "MissionsPlay.timeLeft", kStageSeconds);
    // Stage 1 means none cleared yet: the summary panel shows etap - 1.
    MissionsPlay::etap = 1;
}
