#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tint {

enum class AdvertKind { Rewarded, Interstitial };

// What a rewarded advert pays when it has been watched to the end (the game does not look at it).
struct AdvertReward {
    std::string type = "reward";
    double amount = 1;
};

// One advert of the advertising service, as the game holds it: created for a unit identifier,
// loaded with a request, shown once. Its events run on the main thread.
class Advert {
  public:
    enum class State { Created, Loading, Loaded, Failed, Showing, Closed };
    using RewardHandler = std::function<void(Advert& sender, const AdvertReward& reward)>;

    Advert(int id, AdvertKind kind, std::string unitId) : id_(id), kind_(kind), unitId_(std::move(unitId)) {}

    int id() const { return id_; }
    AdvertKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }
    bool isLoaded() const { return state_ == State::Loaded; }

    // Every subscription is called once per earned reward, in the order of subscribing.
    void subscribeEarnedReward(RewardHandler handler) { rewardHandlers_.push_back(std::move(handler)); }
    std::size_t rewardSubscriptions() const { return rewardHandlers_.size(); }

  private:
    friend class Adverts;
    int id_;
    AdvertKind kind_;
    std::string unitId_;
    State state_ = State::Created;
    bool showWanted_ = false;
    std::vector<RewardHandler> rewardHandlers_;
};

}  // namespace tint
