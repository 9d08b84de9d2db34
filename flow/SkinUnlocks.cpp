/*
 * Compares the classic frontier, play minutes, collisions and watched adverts with fixed
 * thresholds and marks each skin that has reached its own.
 */
#include "flow/SkinUnlocks.h"

#include "flow/Levels.h"
#include "flow/Pause_Menu.h"
#include "skins/ShopQuest.h"
#include "skins/SkinShopChoose.h"

namespace {

// Counts a skin once: when its quest is met and its flag still 0.
void unlockNew(bool met, int& flag) {
    if (!met || flag != 0) return;
    ++Pause_Menu::indicator;
    flag = 1;
}

}  // namespace

// Thresholds add up: at level 45 with every flag 0, the level rows set skin1 and skin2 and raise
// the indicator by 2; a second call adds nothing, as both flags are 1.
void SkinUnlocks::check() {
    using S = SkinShopChoose;
    const int level = Levels::level;
    const float mins = ShopQuest::mins;
    unlockNew(level >= 20, S::skin1);
    unlockNew(level >= 40, S::skin2);
    unlockNew(level >= 60, S::skin3);
    unlockNew(level >= 80, S::skin4);
    unlockNew(level >= 100, S::skin5);
    unlockNew(level >= 130, S::skin6);
    unlockNew(level >= 160, S::skin7);
    unlockNew(mins >= 60.0f, S::skin100);
    unlockNew(mins >= 180.0f, S::skin101);
    unlockNew(mins >= 300.0f, S::skin102);
    unlockNew(mins >= 600.0f, S::skin103);
    unlockNew(ShopQuest::RedCollision >= 400, S::skin200);
    unlockNew(ShopQuest::GreenCollision >= 800, S::skin201);
    unlockNew(ShopQuest::AdsWatched >= 3, S::skin300);
    unlockNew(ShopQuest::AdsWatched1 >= 3, S::skin301);
}
