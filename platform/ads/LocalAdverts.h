#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/ads/AdvertProvider.h"

namespace tint {

// One of our own advert cards: a picture, a title and a line, in English and Russian.
struct AdvertCard {
    std::string picture;
    std::string title;
    std::string line;
};

// The desktop game's provider: no advertising network, but cards of our own (a skin, a harder
// series, the missions mode), loaded after a short delay: on a worker thread, or, where there are
// no threads (the browser page), counted down in update() on the caller's thread. A rewarded advert
// counts down and pays only when watched to the end; an interstitial can be closed after a while.
class LocalAdverts : public AdvertProvider {
  public:
    static constexpr double kRewardedSeconds = 5.0;
    static constexpr double kInterstitialLockSeconds = 2.0;

    enum class Loading { OnAThread, InUpdate };

    explicit LocalAdverts(double loadDelaySeconds = 0.4, Loading loading = Loading::OnAThread);
    ~LocalAdverts() override;

    const char* name() const override { return "local"; }
    void load(const AdvertRequest& request, AdvertEvents& events) override;
    void show(int advert, AdvertKind kind, AdvertEvents& events) override;
    bool onScreen() const override { return shown_.has_value(); }
    void update(double realSeconds) override;
    bool closeByUser() override;

    // What the window draws while an advert is on screen.
    struct Shown {
        int advert = 0;
        AdvertKind kind = AdvertKind::Rewarded;
        AdvertCard card;
        double seconds = 0;
        bool rewarded = false;
        AdvertEvents* events = nullptr;
    };
    const std::optional<Shown>& shown() const { return shown_; }
    bool closable() const;
    // Whole seconds until the reward (rewarded) or until the close button works (interstitial).
    int secondsLeft() const;
    // The line under the card: the countdown, or what closing does now.
    std::string footer() const;

    static AdvertCard cardFor(int number);

  private:
    struct Job {
        AdvertRequest request;
        AdvertEvents* events;
    };
    void work();
    void finishLoad(const Job& job);
    void loadInUpdate(double realSeconds);

    double loadDelay_;
    Loading loading_;
    double loadWaited_ = 0;  // InUpdate: how long the first job has waited
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::map<int, AdvertCard> cards_;  // loaded cards by advert, written by the worker
    int loadsDone_ = 0;
    bool stopping_ = false;
    std::thread worker_;  // OnAThread only
    std::optional<Shown> shown_;
};

}  // namespace tint
