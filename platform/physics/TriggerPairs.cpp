#include "platform/physics/TriggerPairs.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace tint {

namespace {
// Hooks of a removed object never run again; an object being removed is treated as gone.
SceneObject* present(World& world, const std::weak_ptr<SceneObject>& handle) {
    auto locked = handle.lock();
    if (!locked || !world.isLive(*locked) || locked->removalPending()) return nullptr;
    return locked.get();
}

SceneObject* active(World& world, const std::weak_ptr<SceneObject>& handle) {
    SceneObject* o = present(world, handle);
    return o && o->activeInTree() ? o : nullptr;
}

void deliverExit(World& world, const TriggerPairs::Pair& p) {
    if (SceneObject* a = present(world, p.low)) {
        auto b = p.high.lock();
        if (b) world.dispatchTriggerExit(*a, *b);
    }
    if (SceneObject* b = present(world, p.high)) {
        auto a = p.low.lock();
        if (a) world.dispatchTriggerExit(*b, *a);
    }
}

// False when an earlier hook of this round removed or deactivated one side before any entry ran:
// then the pair never began and will not end either.
bool deliverEnter(World& world, const TriggerPairs::Pair& p) {
    SceneObject* a = active(world, p.low);
    SceneObject* b = active(world, p.high);
    if (!a || !b) return false;
    world.dispatchTriggerEnter(*a, *b);
    if (active(world, p.low) && active(world, p.high)) world.dispatchTriggerEnter(*b, *a);
    return true;
}

void deliverStay(World& world, const TriggerPairs::Pair& p) {
    SceneObject* a = active(world, p.low);
    SceneObject* b = active(world, p.high);
    if (!a || !b) return;
    world.dispatchTriggerStay(*a, *b);
    if (active(world, p.low) && active(world, p.high)) world.dispatchTriggerStay(*b, *a);
}
}  // namespace

void TriggerPairs::update(World& world, std::vector<Pair>& found) {
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end(), [](auto& a, auto& b) { return a.sameAs(b); }),
                found.end());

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
    std::sort(next_.begin(), next_.end());
    current_.swap(next_);
}

void TriggerPairs::objectRemoved(World& world, SceneObject& object, std::uint64_t id, bool deliverExits) {
    std::vector<std::weak_ptr<SceneObject>> survivors;
    std::erase_if(current_, [&](const Pair& p) {
        if (p.lowId != id && p.highId != id) return false;
        survivors.push_back(p.lowId == id ? p.high : p.low);
        return true;
    });
    if (!deliverExits) return;
    for (auto& s : survivors)
        if (SceneObject* survivor = present(world, s)) world.dispatchTriggerExit(*survivor, object);
}

void TriggerPairs::forgetDeadObjects(World& world) {
    std::erase_if(current_, [&](const Pair& p) {
        auto a = p.low.lock(), b = p.high.lock();
        return !a || !b || !world.isLive(*a) || !world.isLive(*b);
    });
}

}  // namespace tint
