/*
 * Queues advert events under a mutex; take() swaps the whole queue out in posting order, leaving
 * it empty.
 */
#include "platform/ads/AdvertEvents.h"

namespace tint {

void AdvertEvents::post(AdvertEvent event) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(event));
}

std::vector<AdvertEvent> AdvertEvents::take() {
    std::vector<AdvertEvent> taken;
    std::lock_guard lock(mutex_);
    taken.swap(pending_);
    return taken;
}

}  // namespace tint
