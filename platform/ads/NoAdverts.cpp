/*
 * Fails each load request at once, so the advert service never reaches show().
 */
#include "platform/ads/NoAdverts.h"

#include "platform/ads/AdvertEvents.h"

namespace tint {

void NoAdverts::load(const AdvertRequest& request, AdvertEvents& events) {
    events.post({AdvertEvent::Type::FailedToLoad, request.advert, {}, "adverts are switched off"});
}

}  // namespace tint
