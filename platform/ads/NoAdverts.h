#pragma once

#include "platform/ads/AdvertProvider.h"

namespace tint {

// Adverts switched off: no advert ever loads, so advert buttons show nothing and the game goes on.
class NoAdverts : public AdvertProvider {
  public:
    const char* name() const override { return "none"; }
    void load(const AdvertRequest& request, AdvertEvents& events) override;
    void show(int, AdvertKind, AdvertEvents&) override {}
};

}  // namespace tint
