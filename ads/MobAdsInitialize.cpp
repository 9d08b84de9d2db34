/*
 * Starts the advert service before asking the manager on the tagged music object for a rewarded
 * advert, and does neither when Music::firster is not 0.
 */
#include "ads/MobAdsInitialize.h"

#include "ads/AdsManager.h"
#include "levels/Tags.h"
#include "platform/ads/Adverts.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "settings/Music.h"

TINT_COMPONENT(MobAdsInitialize) {}

void MobAdsInitialize::onCreate() {
    if (Music::firster != 0) return;
    if (auto* adverts = world().service<tint::Adverts>()) adverts->initialize([] {});
    tint::SceneObject* music = world().firstTagged(Tag::kGameMusic);
    if (auto* manager = music ? music->find<AdsManager>() : nullptr) manager->LoadReward();
}
