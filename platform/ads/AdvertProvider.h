#pragma once

#include <string>

#include "platform/ads/Advert.h"

namespace tint {

class AdvertEvents;

struct AdvertRequest {
    int advert = 0;
    AdvertKind kind = AdvertKind::Rewarded;
    std::string unitId;
};

// An advertising network behind the game's advert interface. It loads adverts in its own time and
// reports through `events` (from any thread); while one of its adverts is on screen the game is frozen.
class AdvertProvider {
  public:
    virtual ~AdvertProvider() = default;
    virtual const char* name() const = 0;
    virtual void initialize() {}
    // Reports Loaded or FailedToLoad for the request.
    virtual void load(const AdvertRequest& request, AdvertEvents& events) = 0;
    // The loaded advert goes on screen; the provider later reports EarnedReward (a rewarded advert
    // watched to the end) and Closed.
    virtual void show(int advert, AdvertKind kind, AdvertEvents& events) = 0;
    // Whether an advert of this provider covers the screen (main thread).
    virtual bool onScreen() const { return false; }
    // Real time while an advert is on screen: its countdowns.
    virtual void update(double /*realSeconds*/) {}
    // The player closes the advert on screen (Escape, the close button, the script's "advert close");
    // false where closing is not allowed yet or nothing is shown.
    virtual bool closeByUser() { return false; }
    // The script's "advert watch": the advert on screen is watched to the end and closed.
    virtual bool watchToEnd() { return false; }
};

}  // namespace tint
