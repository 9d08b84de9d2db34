#include "platform/ads/Adverts.h"

#include <exception>

#include "platform/core/Log.h"

namespace tint {

Adverts::Adverts(std::unique_ptr<AdvertProvider> provider, AdvertSettings settings)
    : provider_(std::move(provider)), settings_(std::move(settings)) {}

// The provider goes first: its worker threads may still post events.
Adverts::~Adverts() {
    provider_.reset();
}

void Adverts::initialize(const std::function<void()>& done) {
    if (initializations_ == 0) {
        provider_->initialize();
        ++initializations_;
    }
    if (done) done();
}

std::shared_ptr<Advert> Adverts::create(AdvertKind kind, const std::string& unitId) {
    return std::make_shared<Advert>(nextId_++, kind, unitId);
}

void Adverts::load(const std::shared_ptr<Advert>& advert) {
    if (!advert || advert->state_ != Advert::State::Created) return;
    advert->state_ = Advert::State::Loading;
    live_[advert->id()] = advert;
    if (advert->unitId().empty()) {
        events_.post({AdvertEvent::Type::FailedToLoad, advert->id(), {}, "no advert unit identifier is set"});
        return;
    }
    provider_->load({advert->id(), advert->kind(), advert->unitId()}, events_);
}

void Adverts::show(const std::shared_ptr<Advert>& advert) {
    if (!advert) return;
    if (advert->state_ == Advert::State::Loading) advert->showWanted_ = true;
    if (advert->state_ == Advert::State::Loaded) startShow(advert);
}

void Adverts::startShow(const std::shared_ptr<Advert>& advert) {
    advert->showWanted_ = false;
    if (showing_) return;  // one advert at a time; this one stays loaded for a later show
    advert->state_ = Advert::State::Showing;
    showing_ = true;
    live_[advert->id()] = advert;
    provider_->show(advert->id(), advert->kind(), events_);
}

void Adverts::beginFrame(World&) {
    runEvents();
}

void Adverts::runEvents() {
    for (AdvertEvent& e : events_.take()) {
        auto found = live_.find(e.advert);
        if (found == live_.end()) continue;
        std::shared_ptr<Advert> advert = found->second;  // handlers may drop the game's handle
        switch (e.type) {
            case AdvertEvent::Type::Loaded:
                loaded(advert);
                break;
            case AdvertEvent::Type::FailedToLoad:
                // Not the player's concern: the buttons simply show nothing.
                Log::info("advert '" + advert->unitId() + "' did not load: " + e.error);
                advert->state_ = Advert::State::Failed;
                live_.erase(found);
                break;
            case AdvertEvent::Type::EarnedReward:
                earned(*advert, e.reward);
                break;
            case AdvertEvent::Type::Closed:
                advert->state_ = Advert::State::Closed;
                showing_ = false;
                live_.erase(found);
                break;
        }
    }
}

void Adverts::loaded(const std::shared_ptr<Advert>& advert) {
    if (advert->state_ != Advert::State::Loading) return;
    advert->state_ = Advert::State::Loaded;
    // A loaded advert stays with the game's handle only, until it is shown.
    live_.erase(advert->id());
    if (advert->showWanted_) startShow(advert);
}

void Adverts::earned(Advert& advert, const AdvertReward& reward) {
    // A copy: a handler may subscribe again (the game's Rewarded() does).
    auto handlers = advert.rewardHandlers_;
    for (auto& handler : handlers) {
        try {
            handler(advert, reward);
        } catch (const std::exception& e) {
            Log::error(std::string("the reward handler of advert ") + advert.unitId() +
                       " failed: " + e.what());
        }
    }
}

}  // namespace tint
