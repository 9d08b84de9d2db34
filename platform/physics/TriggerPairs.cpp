#include "platform/physics/TriggerPairs.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace tint {

namespace {
// Hooks of a removed object never run again; an object being removed is treated as gone.
SceneObject* present(World& world, SceneObject* o) {
    return world.isLive(*o) && !o->removalPending() ? o : nullptr;
}

SceneObject* active(World& world, SceneObject* o) {
    return present(world, o) && o->activeInTree() ? o : nullptr;
}

void deliverExit(World& world, const TriggerPairs::Pair& p) {
    if (SceneObject* a = present(world, p.low)) world.dispatchMeetEnd(*a, *p.high);
    if (SceneObject* b = present(world, p.high)) world.dispatchMeetEnd(*b, *p.low);
}

// False when an earlier hook of this round removed or deactivated one side before any entry ran:
// then the pair never began and will not end either.
bool deliverEnter(World& world, const TriggerPairs::Pair& p) {
    SceneObject* a = active(world, p.low);
    SceneObject* b = active(world, p.high);
    if (!a || !b) return false;
    world.dispatchMeetStart(*a, *b);
    if (active(world, p.low) && active(world, p.high)) world.dispatchMeetStart(*b, *a);
    return true;
}

void deliverStay(World& world, const TriggerPairs::Pair& p) {
    if (!p.low->hasStayHooks() && !p.high->hasStayHooks()) return;  // nobody to tell, as with most pairs
    SceneObject* a = active(world, p.low);
    SceneObject* b = active(world, p.high);
    if (!a || !b) return;
    world.dispatchMeeting(*a, *b);
    if (active(world, p.low) && active(world, p.high)) world.dispatchMeeting(*b, *a);
}
}  // namespace

void TriggerPairs::update(World& world, std::vector<Pair>& found) {
    // Mostly nothing began or ended: every pair goes on, and current_ (sorted, each pair once)
    // stands as it is.
    if (found.size() == current_.size() && std::equal(found.begin(), found.end(), current_.begin(),
                                                      [](auto& a, auto& b) { return a.sameAs(b); })) {
        for (auto& p : current_)
            if (p.low->hasStayHooks() || p.high->hasStayHooks()) deliverStay(world, p);
        return;
    }
    // A settled level hands in the same pairs in the same order step after step.
    if (!std::is_sorted(found.begin(), found.end())) std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end(), [](auto& a, auto& b) { return a.sameAs(b); }),
                found.end());

    // Room for the round below is made while the pairs form, not when they first change later.
    for (auto* list : {&stays_, &next_})
        if (list->capacity() < found.size()) list->reserve(std::max(found.size(), 2 * list->capacity()));

    exits_.clear(), enters_.clear(), stays_.clear(), next_.clear();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < found.size()) {
        if (j == found.size() || (i < current_.size() && current_[i] < found[j]))
            exits_.push_back(current_[i++]);
        else if (i == current_.size() || found[j] < current_[i])
            enters_.push_back(found[j++]);
        else {
            stays_.push_back(found[j++]);
            ++i;
        }
    }

    for (auto& p : exits_) deliverExit(world, p);
    for (auto& p : enters_)
        if (deliverEnter(world, p)) next_.push_back(p);
    for (auto& p : stays_) {
        deliverStay(world, p);
        next_.push_back(p);
    }
    if (!std::is_sorted(next_.begin(), next_.end())) std::sort(next_.begin(), next_.end());
    current_.swap(next_);
}

void TriggerPairs::reserve(std::size_t pairs) {
    for (auto* list : {&current_, &exits_, &enters_, &stays_, &next_}) list->reserve(pairs);
    survivors_.reserve(pairs);
}

void TriggerPairs::objectRemoved(World& world, SceneObject& object, std::uint64_t id, bool deliverExits) {
    survivors_.clear();
    std::erase_if(current_, [&](const Pair& p) {
        if (p.lowId != id && p.highId != id) return false;
        survivors_.push_back(p.lowId == id ? p.high : p.low);
        return true;
    });
    if (!deliverExits) return;
    // An exit hook may remove more objects, which lands here again: work from a copy.
    std::vector<SceneObject*> survivors;
    survivors.swap(survivors_);
    for (SceneObject* s : survivors)
        if (SceneObject* survivor = present(world, s)) world.dispatchMeetEnd(*survivor, object);
    survivors.clear();
    if (survivors_.empty()) survivors_.swap(survivors);
}

void TriggerPairs::forgetDeadObjects(World& world) {
    std::erase_if(current_, [&](const Pair& p) { return !world.isLive(*p.low) || !world.isLive(*p.high); });
}

}  // namespace tint
