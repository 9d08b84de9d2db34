#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/Advert.h"
#include "platform/ads/AdvertEvents.h"
#include "platform/ads/AdvertProvider.h"
#include "platform/ads/AdvertSettings.h"
#include "platform/core/Service.h"

namespace tint {

// The game's advert interface (every world has one): initialise the service once per run, create,
// load and show rewarded and interstitial adverts, and the earned-reward event. Whatever thread a
// provider reports on, its events are run on the main thread at the start of the next frame,
// before any hook of that frame.
class Adverts : public Service {
  public:
    Adverts(std::unique_ptr<AdvertProvider> provider, AdvertSettings settings);
    ~Adverts() override;

    // Once per run; later calls only run `done`.
    void initialize(const std::function<void()>& done);
    int initializations() const { return initializations_; }

    std::shared_ptr<Advert> create(AdvertKind kind, const std::string& unitId);
    // A default request (no options). An advert without a unit identifier fails to load.
    void load(const std::shared_ptr<Advert>& advert);
    // Shows a loaded advert; one still loading is shown as soon as it has loaded; one that failed,
    // was shown already or was never loaded is not shown. Only one advert is on screen at a time.
    void show(const std::shared_ptr<Advert>& advert);

    // The service's side of the frame: the events that arrived since the last frame.
    void beginFrame(World& world) override;
    void runEvents();

    // While true the game behind is frozen and silent and input goes to the advert.
    bool covering() const { return provider_->onScreen(); }
    bool closeByUser() { return provider_->closeByUser(); }
    bool watchToEnd() { return provider_->watchToEnd(); }

    AdvertProvider& provider() { return *provider_; }
    // Before any advert is created: the window swaps the headless provider for its own.
    void useProvider(std::unique_ptr<AdvertProvider> provider) { provider_ = std::move(provider); }
    AdvertEvents& events() { return events_; }
    const AdvertSettings& settings() const { return settings_; }

  private:
    void loaded(const std::shared_ptr<Advert>& advert);
    void earned(Advert& advert, const AdvertReward& reward);
    void startShow(const std::shared_ptr<Advert>& advert);

    std::unique_ptr<AdvertProvider> provider_;
    AdvertSettings settings_;
    AdvertEvents events_;
    // What the service holds on to while loading or showing, like an advertising SDK does.
    std::map<int, std::shared_ptr<Advert>> live_;
    int nextId_ = 1;
    int initializations_ = 0;
    bool showing_ = false;
};

}  // namespace tint
