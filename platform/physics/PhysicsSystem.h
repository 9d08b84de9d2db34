#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Service.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/TriggerPairs.h"

class b2Fixture;
class b2ContactFilter;
class b2World;

namespace tint {

// Box2D behind the components: bodies and fixtures follow the PhysicsBody and shape components
// (changes are applied at the start of each step, never inside one), and trigger overlaps are
// found by querying the broadphase after each step rather than through contact callbacks, which
// Box2D gives only when a dynamic body takes part.
class PhysicsSystem : public Service {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    static PhysicsSystem* of(World& world);

    // Components introduce themselves on their first enabling.
    void add(Shape& shape);
    void add(PhysicsBody& bodyComponent);

    void physicsStep(World& world, float seconds) override;
    void objectRemoved(SceneObject& object) override;
    void sceneUnloaded(World& world) override;
    void forgetDeadObjects(World& world) override;

    std::size_t bodyCount() const;     // Box2D bodies in the simulation
    std::size_t fixtureCount() const;  // and their fixtures, a chain counting each of its edges
    // Whether a solid shape (not a trigger) of any object but `self` overlaps this circle, as the
    // shapes stood after the last step. Steering asks it to find a corridor's opening.
    bool solidOverlaps(Vec2 centre, float radius, const SceneObject* self);
    std::size_t triggerPairCount() const { return pairs_.size(); }

    // For the benchmarks: the bodies and fixtures of this world copied into a bare Box2D world of
    // their own, stepped `steps` times; the seconds one bare step takes.
    double bareStepSeconds(int steps) const;
    // For the benchmarks: Box2D's own timing of the last step, in seconds: the whole step and its
    // continuous collision (time of impact) part.
    struct StepTiming {
        double step = 0, continuous = 0;
    };
    StepTiming lastStepTiming() const;

  private:
    using Body = PhysicsBody::Body;
    using Fixture = Shape::Fixture;

    // What physics keeps of one object: its id, its records, and whether a change of the object
    // waits to be looked at in the next step. Objects nobody changes are not looked at.
    struct Watch final : ChangeWatcher {
        PhysicsSystem* system = nullptr;
        SceneObject* object = nullptr;
        std::uint64_t id = 0;
        bool queued = false;
        std::vector<Fixture*> fixtures;
        std::vector<Body*> bodies;
        void objectChanged(SceneObject&) override;
    };

    void syncBodyComponents();
    void takeChanges();
    void syncFixtures();
    void syncFixture(Fixture& f);
    void syncMass();
    void placeMovedBodies();
    void placeBody(Body& b);
    void markMoved(Body& b);
    void markMoved(Fixture& f);
    void applyForces();
    void writeBack();
    void findTriggerPairs();  // into found_
    void markMovedFixtures();
    void searchAll();
    void searchMoved();
    void keepOverlap(Fixture& a, Fixture& b);

    Body* ownerOf(Fixture& f, unsigned version);
    Body& stillBodyOf(SceneObject& object);
    void createBody(Body& b);
    void destroyBody(Body& b);
    void applyBodySettings(Body& b);
    void buildFixture(Fixture& f, Body& owner, const ShapeGeometry& g);
    void dropFixture(Fixture& f);
    void dropEmptyStillBodies();
    Watch& watchOf(SceneObject& object);
    void queue(Watch& w);

    std::unique_ptr<b2ContactFilter> contactFilter_;  // before the world that points at it
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<Body>> bodies_;  // in the order they were first met
    std::vector<Body*> componentBodies_;         // those of PhysicsBody components, in that order
    std::vector<std::unique_ptr<Fixture>> fixtures_;
    // Records of removed objects, freed with them (see forgetDeadObjects).
    std::vector<std::unique_ptr<Body>> retiredBodies_;
    std::vector<std::unique_ptr<Fixture>> retiredFixtures_;
    std::vector<std::unique_ptr<Watch>> retiredWatches_;
    std::unordered_map<const SceneObject*, Body*> stillBodies_;
    std::unordered_map<const SceneObject*, std::unique_ptr<Watch>> watches_;
    std::vector<Watch*> changed_;  // queued since the last step
    std::uint64_t nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    unsigned generation_ = 0;          // bumped whenever a PhysicsBody's body appears or goes
    unsigned syncedGeneration_ = ~0u;  // another one means every fixture asks for its body again
    bool syncAll_ = true;
    TriggerPairs pairs_;
    bool stillBodiesMayBeEmpty_ = false;  // a fixture went or a still body came since the last check
    // Scratch space of every step, kept so that a running game allocates nothing here.
    std::vector<b2Fixture*> hits_;
    std::vector<Watch*> taken_;
    std::vector<Fixture*> dirtyFixtures_, movedFixtures_;
    std::vector<Body*> dirtyBodies_;
    std::vector<TriggerPairs::Pair> found_;
    // Fixture pairs (at least one a trigger) that overlapped at the last search.
    std::vector<std::pair<Fixture*, Fixture*>> overlaps_, nextOverlaps_;
    bool overlapsStale_ = true;  // records went away: search everything once more
};

}  // namespace tint
