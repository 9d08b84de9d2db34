/*
 * Queues events under a mutex and hands them over as one batch, in posting order.
 */
#include "platform/ads/AdvertEvents.h"

namespace tint {

void AdvertEvents::post(AdvertEvent event) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(event));
    anyPending_.store(true, std::memory_order_release);
}

std::vector<AdvertEvent> AdvertEvents::take() {
    std::vector<AdvertEvent> taken;
    if (!anyPending_.load(std::memory_order_acquire)) return taken;
    std::lock_guard lock(mutex_);
    taken.swap(pending_);
    // Cleared under the lock, so no post() can fall between swap and reset.
    anyPending_.store(false, std::memory_order_relaxed);
    return taken;
}

}  // namespace tint
