/*
 * Reports every load as Loaded at once and keeps one shown advert until a script command ends it.
 * Its events are posted before it is cleared, since they are built from it.
 */
#include "platform/ads/ScriptedAdverts.h"

#include "platform/ads/AdvertEvents.h"

namespace tint {

void ScriptedAdverts::load(const AdvertRequest& request, AdvertEvents& events) {
    events.post({AdvertEvent::Type::Loaded, request.advert, {}, {}});
}

void ScriptedAdverts::show(int advert, AdvertKind kind, AdvertEvents& events) {
    shown_ = Shown{advert, kind, &events};
}

bool ScriptedAdverts::closeByUser() {
    if (!shown_) return false;
    shown_->events->post({AdvertEvent::Type::Closed, shown_->advert, {}, {}});
    shown_.reset();
    return true;
}

bool ScriptedAdverts::watchToEnd() {
    if (!shown_) return false;
    // The reward goes out before Closed, because the service forgets the advert on Closed and
    // would skip a later reward.
    if (shown_->kind == AdvertKind::Rewarded)
        shown_->events->post({AdvertEvent::Type::EarnedReward, shown_->advert, {}, {}});
    return closeByUser();
}

}  // namespace tint
