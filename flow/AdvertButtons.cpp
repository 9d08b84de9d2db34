/*
 * Turns presses on advert buttons into requests to an AdsManager, which is either handed in by the
 * caller or looked up on the object tagged as the game music. Without a manager no advert is asked
 * for.
 */
#include "flow/AdvertButtons.h"

#include "ads/AdsManager.h"
#include "levels/Tags.h"
#include "platform/core/World.h"
#include "skins/ShopQuest.h"

void AdvertButtons::levelReward(AdsManager* onCamera) {
    if (onCamera) onCamera->ShowRewardedADS();
}

void AdvertButtons::skinRewardHere(AdsManager* onCamera) {
    AdsManager::ForSkin = 1;
    if (onCamera) onCamera->ShowRewardedADSForSkin();
}

AdsManager* AdvertButtons::withTheMusic(tint::World& world) {
    tint::SceneObject* music = world.firstTagged(Tag::kGameMusic);
    return music ? music->find<AdsManager>() : nullptr;
}

void AdvertButtons::levelRewardFromMusic(tint::World& world) {
    AdsManager* ads = withTheMusic(world);
    if (!ads) return;
    ads->ShowRewardedADS();
    ads->LoadReward();
}

void AdvertButtons::skinRewardFromMusic(tint::World& world, int whatAd) {
    // Set before the lookup, so the quest is already chosen when the advert is requested.
    ShopQuest::WhatAd = whatAd;
    AdsManager* ads = withTheMusic(world);
    if (!ads) return;
    ads->ShowRewardedADSForSkin();
    ads->LoadReward();
}
