#pragma once

class AdsManager;

namespace tint {
class World;
}

// What the advert buttons of the panels and the shop ask for: a rewarded advert that pays the level
// reward (the guide) or a skin quest's, from the camera's advert manager or the one kept with the
// game music.
class AdvertButtons {
  public:
    static void levelReward(AdsManager* onCamera);
    static void skinRewardHere(AdsManager* onCamera);
    static void levelRewardFromMusic(tint::World& world);
    // `whatAd`: the skin quest the advert counts for (0 the first, 1 the second).
    static void skinRewardFromMusic(tint::World& world, int whatAd);

  private:
    static AdsManager* withTheMusic(tint::World& world);
};
