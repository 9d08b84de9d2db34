#pragma once

#include <cstdint>
#include <vector>

namespace tint {

class SceneObject;
class World;

// The pairs of objects that overlap with a trigger on at least one side, one entry per pair of
// objects however many shapes touch. Each physics step hands in the pairs found; the change from
// the last step becomes trigger entries, while-in-trigger steps and exits.
class TriggerPairs {
  public:
    // Plain pointers: the physics system ends every pair of an object in objectRemoved(), before
    // the object is freed, and the copies each step make stay cheap.
    struct Pair {
        std::uint64_t lowId = 0, highId = 0;  // lowId < highId; also the order of dispatch
        SceneObject* low = nullptr;
        SceneObject* high = nullptr;
        bool operator<(const Pair& o) const { return lowId != o.lowId ? lowId < o.lowId : highId < o.highId; }
        bool sameAs(const Pair& o) const { return lowId == o.lowId && highId == o.highId; }
    };

    // Exits first (so leaving one door and entering the next in one step ends with the new
    // door's push), then entries, then the pairs that go on, each in id order.
    // `found` is sorted in place.
    void update(World& world, std::vector<Pair>& found);
    // Room for this many pairs at once, so that pairs coming and going in play grow nothing.
    void reserve(std::size_t pairs);

    // An object whose removal takes effect: its pairs end. The survivors get their exits only for
    // a real removal; a scene unload delivers nothing.
    void objectRemoved(World& world, SceneObject& object, std::uint64_t id, bool deliverExits);
    void forgetDeadObjects(World& world);

    std::size_t size() const { return current_.size(); }

  private:
    std::vector<Pair> current_;
    // Scratch of every update, kept so that a running game allocates nothing here.
    std::vector<Pair> exits_, enters_, stays_, next_;
    std::vector<SceneObject*> survivors_;
};

}  // namespace tint
