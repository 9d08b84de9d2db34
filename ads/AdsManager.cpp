/*
 * Decides when adverts show and what a watched one pays. The counters and flags are static, so all
 * managers share them and they survive a scene load, while the advert handles and guide references
 * belong to one instance. The hooks find the guide, create an interstitial if one is already due,
 * restore the saved counts, set the guide's visibility and load the rewarded advert; after that
 * each frame polls for a due interstitial. ShowRewardedADS and ShowRewardedADSForSkin record their
 * purpose in ForSkin, which the reward handler reads later to choose what to pay.
 */
#include "ads/AdsManager.h"

#include "levels/Tags.h"
#include "monsters/FollowPath.h"
#include "platform/ads/Adverts.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"
#include "platform/view/SpriteDisplay.h"
#include "skins/ShopQuest.h"

TINT_CLASS_VARIABLE(AdsManager, LevelAd);
TINT_CLASS_VARIABLE(AdsManager, deathAd);
TINT_CLASS_VARIABLE(AdsManager, ForSkin);
TINT_CLASS_VARIABLE(AdsManager, visible);

TINT_COMPONENT(AdsManager) {
    b.field("shopQuest", &AdsManager::shopQuest)
        .op("LoadReward", &AdsManager::LoadReward)
        .op("Ad", &AdsManager::Ad)
        .op("ShowRewardedADS", &AdsManager::ShowRewardedADS)
        .op("ShowRewardedADSForSkin", &AdsManager::ShowRewardedADSForSkin)
        .op("Rewarded", &AdsManager::Rewarded);
}

namespace {
// The unit getters return references, so their answer without an advert service must outlive the
// call.
const std::string kNoUnit;

void collectRenderers(tint::SceneObject& o, std::vector<tint::Ref<tint::SpriteDisplay>>& into) {
    for (auto* r : o.findAll<tint::SpriteDisplay>()) into.emplace_back(r);
    for (auto* child : o.children()) collectRenderers(*child, into);
}
}  // namespace

tint::Adverts* AdsManager::sdk() const {
    return world().service<tint::Adverts>();
}

const std::string& AdsManager::interstitialUnitId() const {
    tint::Adverts* adverts = sdk();
    return adverts ? adverts->settings().interstitialUnit : kNoUnit;
}

const std::string& AdsManager::rewardedUnitId() const {
    tint::Adverts* adverts = sdk();
    return adverts ? adverts->settings().rewardedUnit : kNoUnit;
}

void AdsManager::onCreate() {
    rab = world().firstTagged(Tag::kRab);
    hadGuide_ = static_cast<bool>(rab);
    if (!rab) return;
    followPath = rab->find<FollowPath>();
    // Emptied first, so that a repeated call does not list the guide's pictures twice.
    children.clear();
    collectRenderers(*rab, children);
}

void AdsManager::onSwitchOn() {
    // Must agree with the threshold in Ad(): with a higher one here, Ad() would have no advert to
    // show for the counts in between.
    if (LevelAd < 5) return;
    tint::Adverts* adverts = sdk();
    if (!adverts) return;
    interstitialAd = adverts->create(tint::AdvertKind::Interstitial, interstitialUnitId());
    adverts->load(interstitialAd);
}

void AdsManager::onFirstFrame() {
    tint::PrefStore& prefs = world().prefs();
    if (prefs.hasKey("levelAd")) LevelAd = prefs.getInt("levelAd");
    if (prefs.hasKey("deathAd")) deathAd = prefs.getInt("deathAd");
    // Without a guide the hook ends here for 0 and 1, before LoadReward; such a manager relies on
    // an outside call of LoadReward, like the one in MobAdsInitialize.
    if (!rab && (visible == 0 || visible == 1)) return;
    if (rab && visible == 0) showGuide(false);
    if (rab && visible == 1) {
        showGuide(true);
        if (followPath) followPath->wait();
    }
    LoadReward();
}

// The guide's follower, its own picture and every picture below it, all on or all off.
void AdsManager::showGuide(bool on) {
    if (followPath) followPath->setEnabled(on);
    if (auto* own = rab ? rab->find<tint::SpriteDisplay>() : nullptr) own->setEnabled(on);
    for (auto& r : children)
        if (r) r->setEnabled(on);
}

void AdsManager::onFrame() {
    Ad();
}

// The handler is attached to the advert object itself, so each newly created advert needs its own
// subscribe().
void AdsManager::LoadReward() {
    tint::Adverts* adverts = sdk();
    if (!adverts) return;
    rewardedAd = adverts->create(tint::AdvertKind::Rewarded, rewardedUnitId());
    adverts->load(rewardedAd);
    subscribe();
}

// The handler holds the manager weakly: a reward that arrives after its scene is gone pays nothing.
void AdsManager::subscribe() {
    if (!rewardedAd) return;
    tint::Ref<AdsManager> self(this);
    rewardedAd->subscribeEarnedReward([self](tint::Advert& sender, const tint::AdvertReward& reward) {
        if (AdsManager* manager = self.get())
            manager->world().guard(*manager, "the reward handler",
                                   [&] { manager->HandleUserEarnedReward(sender, reward); });
    });
}

// LevelAd starts at -7, so with no saved value it must rise by 12 to reach 5 the first time, and
// by 5 after a show. At 5 the count goes back to 0, so the next frame's call stops at the first
// test. interstitialAd is still null if LevelAd was below 5 when this manager was switched on.
void AdsManager::Ad() {
    if (LevelAd < 5 || !interstitialAd) return;
    if (tint::Adverts* adverts = sdk()) adverts->show(interstitialAd);
    deathAd = -5;
    LevelAd = 0;
    tint::StateChanges::changed(world(), &LevelAd);
}

void AdsManager::ShowRewardedADS() {
    // Set before the show, because the reward handler has nothing else to tell it what the advert
    // was for.
    ForSkin = 2;
    if (tint::Adverts* adverts = sdk()) adverts->show(rewardedAd);
}

void AdsManager::ShowRewardedADSForSkin() {
    ForSkin = 1;
    if (tint::Adverts* adverts = sdk()) adverts->show(rewardedAd);
}

void AdsManager::Rewarded() {
    if (tint::Adverts* adverts = sdk()) adverts->show(rewardedAd);
    subscribe();
}

void AdsManager::HandleUserEarnedReward(tint::Advert&, const tint::AdvertReward&) {
    if (ForSkin == 2)
        restartWithGuide();
    else if (ForSkin == 1)
        paySkinQuest();
}

void AdsManager::restartWithGuide() {
    world().scenes().load(world().scenes().activeName());
    // Being static, this reaches the manager made for the reloaded scene, whose onFirstFrame then
    // shows its guide. The lines below act on the guide this manager already holds, if it has one.
    visible = 1;
    if (!rab) return;
    showGuide(true);
    if (!followPath) return;
    followPath->Awaker();
    followPath->wait();
    followPath->setEnabled(true);
}

void AdsManager::paySkinQuest() {
    // Stored at once: a watched advert is progress towards a skin.
    if (ShopQuest::WhatAd == 0) {
        ++ShopQuest::AdsWatched;
        tint::StateChanges::changed(world(), &ShopQuest::AdsWatched);
    }
    if (ShopQuest::WhatAd == 1) ++ShopQuest::AdsWatched1;
    if (shopQuest) shopQuest->ChangeText();
    // Back to neither 1 nor 2, so a further reward pays nothing until a show sets the purpose
    // again.
    ForSkin = 0;
}

void AdsManager::FailedToLoad(tint::Advert&, const std::string&) {}
