#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/Advert.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FollowPath;
class ShopQuest;

namespace tint {
class Adverts;
class SceneObject;
class SpriteDisplay;
}  // namespace tint

// Owns the rewarded and the interstitial advert: the interstitial after counted wins, the rewarded one
// restarting the level with the guide ("Rab") or counting towards the advert skins. One sits on the
// persistent "Game Music" object, one on each level's camera.
class AdsManager : public tint::Component {
  public:
    static inline int LevelAd = -7;
    static inline int deathAd = 0;
    static inline int ForSkin = 0;
    static inline int visible = 0;

    std::shared_ptr<tint::Advert> rewardedAd;
    tint::Ref<ShopQuest> shopQuest;
    tint::Ref<tint::SceneObject> rab;
    tint::Ref<FollowPath> followPath;
    std::vector<tint::Ref<tint::SpriteDisplay>> children;

    void onCreate() override;
    void onSwitchOn() override;
    void onFirstFrame() override;
    void onFrame() override;

    void LoadReward();
    void Ad();
    void ShowRewardedADS();
    void ShowRewardedADSForSkin();
    void Rewarded();
    void HandleUserEarnedReward(tint::Advert& sender, const tint::AdvertReward& reward);
    void FailedToLoad(tint::Advert& sender, const std::string& error);

    // The advertising account's unit identifiers (settings, never in code).
    const std::string& interstitialUnitId() const;
    const std::string& rewardedUnitId() const;
    // Whether this manager's scene had a guide when it was made (the guide may vanish later).
    bool hasGuide() const { return hadGuide_; }
    const std::shared_ptr<tint::Advert>& interstitial() const { return interstitialAd; }

  private:
    tint::Adverts* sdk() const;
    void subscribe();
    void showGuide(bool on);
    void restartWithGuide();
    void paySkinQuest();

    std::shared_ptr<tint::Advert> interstitialAd;
    bool hadGuide_ = false;
};
