/*
 * Adds the frame's game time to the quest seconds, turns a full 60 into one more minute, and
 * reports both values as changed.
 */
#include "flow/PlayClock.h"

#include "platform/core/World.h"
#include "platform/prefs/StateChanges.h"
#include "skins/ShopQuest.h"

void PlayClock::count(tint::World& world) {
    float t = ShopQuest::Time + world.time().frameSeconds();
    ShopQuest::Time = t;
    if (t >= 60.0f) {
        ShopQuest::Time = 0;
        ShopQuest::mins += 1.0f;
        t = 0;
    }
    tint::StateChanges::changed(world, &ShopQuest::Time);
    tint::StateChanges::changed(world, &ShopQuest::mins);
}
