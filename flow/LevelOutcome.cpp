/*
 * Turns the end of a level into changes of shared counters: those of the missions, those of the
 * adverts and the frontier of the series being played. A frontier moves only when
 * LevelChooser::mode is 0 and the series is the current game mode. raise adds to a counter first
 * and then reports it by its address.
 */
#include "flow/LevelOutcome.h"

#include "ads/AdsManager.h"
#include "flow/LevelChooser.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/LevelChooserHarder3.h"
#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "flow/MyLevels.h"
#include "platform/prefs/StateChanges.h"

using tint::StateChanges;

bool LevelOutcome::onTheFrontier(int mode) {
    return LevelChooser::mode == 0 && Levels::gamamode == mode;
}

void LevelOutcome::raise(tint::World& world, int& counter, int by) {
    counter += by;
    StateChanges::changed(world, &counter);
}

void LevelOutcome::won(tint::World& world) {
    if (Levels::gamamode == Levels::kMissions) MissionsPlay::etap += 1;
    AdsManager::deathAd = 0;
    StateChanges::changed(world, &AdsManager::deathAd);
    raise(world, AdsManager::LevelAd);
    AdsManager::visible = 0;
    MyLevels::won(world);
    // With random set, the counters above have changed already but no frontier moves.
    if (Levels::random != 0) return;
    // The second harder series is not handled here, because its frontier moves in
    // pinkMonsterDefeated.
    if (onTheFrontier(Levels::kClassic)) raise(world, Levels::level);
    if (onTheFrontier(Levels::kHarder1)) raise(world, LevelChooserHarder1::LevelHarder1);
    if (onTheFrontier(Levels::kHarder3)) {
        // With the raise above, this win adds 2 to LevelAd.
        AdsManager::LevelAd += 1;
        raise(world, LevelChooserHarder3::LevelHarder3);
    }
}

void LevelOutcome::pinkMonsterDefeated(tint::World& world) {
    if (!onTheFrontier(Levels::kHarder2)) return;
    AdsManager::LevelAd += 1;
    raise(world, LevelChooserHarder2::LevelHarder2);
}

void LevelOutcome::doorGoalReached(tint::World& world) {
    if (onTheFrontier(Levels::kClassic)) {
        raise(world, AdsManager::LevelAd);
        raise(world, Levels::level);
    }
    if (onTheFrontier(Levels::kHarder1)) {
        raise(world, AdsManager::LevelAd, 2);
        raise(world, LevelChooserHarder1::LevelHarder1);
    }
}

void LevelOutcome::lost(tint::World& world) {
    // A negative step takes one life away, through the same path that reports the change.
    if (Levels::gamamode == Levels::kMissions) raise(world, MissionsPlay::lifes, -1);
    AdsManager::deathAd += 1;
}

void LevelOutcome::diedInADoor(tint::World& world) {
    raise(world, AdsManager::deathAd);
}
