#pragma once

#include <optional>

#include "platform/ads/AdvertProvider.h"

namespace tint {

// Adverts for tests and the headless runner: every load succeeds (reported at the next frame), and
// the advert on screen stays there until the input script watches it ("advert watch") or closes it
// ("advert close").
class ScriptedAdverts : public AdvertProvider {
  public:
    const char* name() const override { return "script"; }
    void load(const AdvertRequest& request, AdvertEvents& events) override;
    void show(int advert, AdvertKind kind, AdvertEvents& events) override;
    bool onScreen() const override { return shown_.has_value(); }
    bool closeByUser() override;
    bool watchToEnd() override;

  private:
    struct Shown {
        int advert;
        AdvertKind kind;
        AdvertEvents* events;
    };
    std::optional<Shown> shown_;
};

}  // namespace tint
