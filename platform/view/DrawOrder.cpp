/*
 * Rebuilds one reused list per call and hands it out by reference, so the next call overwrites
 * what the last one returned.
 */
#include "platform/view/DrawOrder.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/view/SpriteDisplay.h"

namespace tint {

const std::vector<DrawOrder::Entry>& DrawOrder::of(const World& world) {
    entries_.clear();
    for (auto& o : world.objects()) {
        if (!o->activeInTree() || o->removalPending()) continue;
        for (auto& c : o->components())
            if (auto* r = dynamic_cast<const SpriteDisplay*>(c.get()); r && r->enabled() && r->sprite)
                entries_.push_back({r->order, entries_.size(), r});
    }
    // std::sort may reorder equals, so the sequence, the list's length at insertion, settles ties.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    return entries_;
}

}  // namespace tint
