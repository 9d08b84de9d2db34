#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/Advert.h"

namespace tint {

// What a provider reports about an advert. Providers may report from any thread.
struct AdvertEvent {
    enum class Type { Loaded, FailedToLoad, EarnedReward, Closed };
    Type type = Type::Loaded;
    int advert = 0;
    AdvertReward reward;
    std::string error;
};

// The hand-over from the providers' threads to the main thread: posted anywhere, taken by the
// main thread at the start of its next frame.
class AdvertEvents {
  public:
    void post(AdvertEvent event);
    std::vector<AdvertEvent> take();

  private:
    std::mutex mutex_;
    std::vector<AdvertEvent> pending_;
    std::atomic<bool> anyPending_ = false;  // read every frame without taking the lock
};

}  // namespace tint
