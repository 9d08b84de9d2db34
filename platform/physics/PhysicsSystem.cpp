#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include <box2d/box2d.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CircleShape.h"

namespace tint {

namespace {
[[maybe_unused]] const bool registered =
    WorldSetup::add([](World& world) { world.addService(std::make_unique<PhysicsSystem>()); });

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Below this a shape touches nothing, and Box2D asserts on polygons without area.
constexpr float kSmallestExtent = 0.001f;
// Nothing of a level lies this far out. Scales and offsets nested in a file multiply past the float
// range, and Box2D asserts on what is not finite, so bodies are clamped here and farther shapes
// get no fixture.
constexpr float kFarthest = 1e7f;

float placeable(float v) {
    return std::isfinite(v) ? std::clamp(v, -kFarthest, kFarthest) : 0.f;
}
// Child shapes are placed through their parents' transforms; rounding must not rebuild them.
constexpr float kGeometryTolerance = 1e-5f;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.f;
}

float degrees(float radians) {
    return radians * 180.f / std::numbers::pi_v<float>;
}

Vec2 rotated(Vec2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool alive(const SceneObject& o) {
    return o.activeInTree() && !o.removalPending();
}

b2BodyType typeOf(PhysicsBody::Motion t) {
    switch (t) {
        case PhysicsBody::Motion::Driven:
            return b2_kinematicBody;
        case PhysicsBody::Motion::Still:
            return b2_staticBody;
        case PhysicsBody::Motion::Free:
            break;
    }
    return b2_dynamicBody;
}

bool close(float a, float b) {
    return std::abs(a - b) <= kGeometryTolerance;
}

bool sameGeometry(const ShapeGeometry& a, const ShapeGeometry& b) {
    return a.kind == b.kind && close(a.center.x, b.center.x) && close(a.center.y, b.center.y) &&
           close(a.angleRadians, b.angleRadians) && close(a.halfSize.x, b.halfSize.x) &&
           close(a.halfSize.y, b.halfSize.y) && close(a.radius, b.radius);
}

// Where the shape's centre and axes lie in the space of the body it hangs on.
void placeIn(ShapeGeometry& g, const Shape& c, const SceneObject& bodyObject) {
    const Transform& t = c.object().transform();
    if (&c.object() == &bodyObject) {
        Vec3 s = t.worldScale();
        g.center = {c.offset->x * s.x, c.offset->y * s.y};
        return;
    }
    const Transform& bt = bodyObject.transform();
    float bodyAngle = radians(bt.worldAngleZ());
    g.center = rotated(t.localToWorld(c.offset) - bt.position().xy(), -bodyAngle);
    g.angleRadians = radians(t.worldAngleZ()) - bodyAngle;
}

bool withinReach(const ShapeGeometry& g) {
    return std::abs(g.center.x) <= kFarthest && std::abs(g.center.y) <= kFarthest &&
           std::isfinite(g.angleRadians);
}

// Below kSmallestExtent, and for sizes that are not numbers, the shape is none.
bool usable(float extent) {
    return extent >= kSmallestExtent && extent <= kFarthest;
}

ShapeGeometry geometryOf(const Shape::Fixture& f, const SceneObject& bodyObject) {
    ShapeGeometry g;
    const Shape& c = *f.shape;
    Vec3 s = c.object().transform().worldScale();
    float sx = std::abs(s.x), sy = std::abs(s.y);
    if (f.box) {
        g.halfSize = {std::abs(f.box->size->x) * sx / 2, std::abs(f.box->size->y) * sy / 2};
        if (usable(g.halfSize.x) && usable(g.halfSize.y)) g.kind = ShapeGeometry::Kind::Box;
    } else if (f.circle) {
        g.radius = std::abs(f.circle->radius) * std::max(sx, sy);
        if (usable(g.radius)) g.kind = ShapeGeometry::Kind::Circle;
    }
    if (g.kind != ShapeGeometry::Kind::None) placeIn(g, c, bodyObject);
    if (!withinReach(g)) g.kind = ShapeGeometry::Kind::None;
    return g;
}

ShapeInputs inputsOf(const Shape::Fixture& f, const PhysicsBody::Body& owner, unsigned version) {
    ShapeInputs in;
    in.offset = f.shape->offset;
    if (f.box) in.extent = f.box->size;
    if (f.circle) in.extent = {f.circle->radius, 0};
    in.objectVersion = version;
    in.owner = &owner;
    in.ownerBody = owner.body;
    return in;
}

// Collects into a vector kept by the physics system, so a step allocates nothing once it has grown.
struct Hits : b2QueryCallback {
    std::vector<b2Fixture*>& found;
    explicit Hits(std::vector<b2Fixture*>& into) : found(into) {}
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

std::pair<std::uint64_t, std::uint64_t> objectPairOf(const Shape::Fixture& a, const Shape::Fixture& b) {
    return std::minmax(a.objectId, b.objectId);
}

Shape::Fixture* recordOf(b2Fixture* f) {
    return reinterpret_cast<Shape::Fixture*>(f->GetUserData().pointer);
}
}  // namespace

namespace {
// Triggers are found by the game's own overlap search, so Box2D keeps no contact for a pair with a
// trigger in it: fewer contacts to update each step, and none to allocate as things pass pickups.
struct SolidPairsOnly : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
    }
};

// Box2D's block allocator grows a size class by a 16 KB chunk the first time a level holds that
// many contacts, in a play frame. A contact shares its size class with the proxy list of a chain
// of a few parts (seven with 64-bit pointers, eight in WebAssembly); a switched-off body (no
// proxies, nothing to meet) carrying such chains fills the class ahead, and gives the blocks back
// when it goes.
constexpr std::size_t kBlockSizes[] = {16, 32, 64, 96, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640};
constexpr std::size_t kBlockChunk = 16 * 1024;

constexpr std::size_t blockSizeOf(std::size_t bytes) {
    for (std::size_t size : kBlockSizes)
        if (bytes <= size) return size;
    return 0;
}

constexpr int chainPartsSharingContactBlocks() {
    for (int parts = 1; parts < 64; ++parts)
        if (blockSizeOf(parts * sizeof(b2FixtureProxy)) == blockSizeOf(sizeof(b2Contact))) return parts;
    return 0;
}

void warmContactBlocks(b2World& world) {
    constexpr int kParts = chainPartsSharingContactBlocks();
    static_assert(kParts > 0 && blockSizeOf(sizeof(b2Contact)) > 0);
    constexpr int kContacts = 4 * static_cast<int>(kBlockChunk / blockSizeOf(sizeof(b2Contact)));  // four chunks
    b2BodyDef def;
    def.enabled = false;
    b2Body* body = world.CreateBody(&def);
    b2Vec2 points[kParts + 1];
    for (int i = 0; i <= kParts; ++i) points[i] = {static_cast<float>(i), 0};
    b2ChainShape chain;
    chain.CreateChain(points, kParts + 1, {-1, 0}, {kParts + 1.f, 0});
    for (int i = 0; i < kContacts; ++i) body->CreateFixture(&chain, 0);
    world.DestroyBody(body);
}
}  // namespace

PhysicsSystem::PhysicsSystem()
    : contactFilter_(std::make_unique<SolidPairsOnly>()), world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    world_->SetAllowSleeping(false);  // a body moved only by position would fall asleep and miss contacts
    world_->SetContactFilter(contactFilter_.get());
    warmContactBlocks(*world_);
    constexpr std::size_t kPairs = 512;  // far more than a level has at once
    pairs_.reserve(kPairs);
    found_.reserve(kPairs);
    overlaps_.reserve(kPairs);
    nextOverlaps_.reserve(kPairs);
    retiredBodies_.reserve(kPairs);
    retiredFixtures_.reserve(kPairs);
    retiredWatches_.reserve(kPairs);
    hits_.reserve(kPairs);
}

// Box2D frees its bodies with the world; the components may be gone already and are not touched.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::of(World& world) {
    return world.service<PhysicsSystem>();
}

namespace {
// Scratch lists grow when records come (with a load or a spawn), so that a step never grows them.
template <class List>
void roomFor(List& list, std::size_t n) {
    if (list.capacity() < n) list.reserve(std::max(n, 2 * list.capacity()));
}
}  // namespace

void PhysicsSystem::Watch::objectChanged(SceneObject&) {
    system->queue(*this);
}

void PhysicsSystem::queue(Watch& w) {
    if (w.queued) return;
    w.queued = true;
    changed_.push_back(&w);
}

PhysicsSystem::Watch& PhysicsSystem::watchOf(SceneObject& object) {
    auto [at, added] = watches_.try_emplace(&object);
    if (added || !at->second) {
        at->second = std::make_unique<Watch>();
        Watch& w = *at->second;
        w.system = this;
        w.object = &object;
        w.id = nextId_++;
        object.setWatcher(&w);
        roomFor(changed_, watches_.size());
        roomFor(taken_, watches_.size());
    }
    return *at->second;
}

void PhysicsSystem::add(Shape& shape) {
    if (shape.fixture()) return;
    auto f = std::make_unique<Fixture>();
    f->shape = &shape;
    f->box = dynamic_cast<const BoxShape*>(&shape);
    f->circle = dynamic_cast<const CircleShape*>(&shape);
    f->object = &shape.object();
    Watch& w = watchOf(shape.object());
    f->objectId = w.id;
    f->order = nextOrder_++;
    shape.attachFixture(f.get());
    w.fixtures.push_back(f.get());
    queue(w);
    fixtures_.push_back(std::move(f));
    roomFor(dirtyFixtures_, fixtures_.size());
    roomFor(movedFixtures_, fixtures_.size());
    roomFor(hits_, fixtures_.size());  // a query meets each fixture once at most
}

void PhysicsSystem::add(PhysicsBody& bodyComponent) {
    if (bodyComponent.body()) return;
    auto b = std::make_unique<Body>();
    b->object = &bodyComponent.object();
    b->bodyComponent = &bodyComponent;
    b->order = nextOrder_++;
    Watch& w = watchOf(bodyComponent.object());
    w.bodies.push_back(b.get());
    bodyComponent.attachBody(b.get());
    componentBodies_.push_back(b.get());
    bodies_.push_back(std::move(b));
    roomFor(dirtyBodies_, bodies_.size());
}

std::size_t PhysicsSystem::bodyCount() const {
    return static_cast<std::size_t>(world_->GetBodyCount());
}

std::size_t PhysicsSystem::fixtureCount() const {
    std::size_t n = 0;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            n += static_cast<std::size_t>(f->GetShape()->GetChildCount());
    return n;
}

// ---- the step ----

void PhysicsSystem::physicsStep(World& world, float seconds) {
    syncBodyComponents();
    takeChanges();
    syncFixtures();
    placeMovedBodies();
    taken_.clear();
    applyForces();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    writeBack();
    findTriggerPairs();
    pairs_.update(world, found_);
}

void PhysicsSystem::syncBodyComponents() {
    for (std::size_t i = 0; i < componentBodies_.size(); ++i) {
        Body& b = *componentBodies_[i];
        bool wanted = alive(*b.object);
        if (wanted && !b.body) createBody(b);
        if (!wanted && b.body) destroyBody(b);
        if (b.body) applyBodySettings(b);
    }
}

// The objects changed since the last step; changes made from here on wait for the next one.
void PhysicsSystem::takeChanges() {
    taken_.swap(changed_);
    changed_.clear();
    for (Watch* w : taken_) w->queued = false;
    // A body that came or went may be the one some other object's shapes hang on.
    if (generation_ != syncedGeneration_) syncAll_ = true;
}

namespace {
template <class Record>
void sortByOrder(std::vector<Record*>& records) {
    std::sort(records.begin(), records.end(),
              [](const Record* a, const Record* b) { return a->order < b->order; });
}
}  // namespace

// Only the shapes of changed objects are worked out again, in the order of their records, as a
// full scan would have met them, so that Box2D sees the same calls in the same order.
void PhysicsSystem::syncFixtures() {
    unsigned generation = generation_;
    if (syncAll_) {
        for (std::size_t i = 0; i < fixtures_.size(); ++i) syncFixture(*fixtures_[i]);
    } else {
        dirtyFixtures_.clear();
        for (Watch* w : taken_)
            dirtyFixtures_.insert(dirtyFixtures_.end(), w->fixtures.begin(), w->fixtures.end());
        sortByOrder(dirtyFixtures_);
        for (std::size_t i = 0; i < dirtyFixtures_.size(); ++i) syncFixture(*dirtyFixtures_[i]);
    }
    syncedGeneration_ = generation;
    if (stillBodiesMayBeEmpty_) dropEmptyStillBodies();
    syncMass();
}

void PhysicsSystem::syncMass() {
    for (Body* b : componentBodies_) {
        if (!b->body || b->body->GetType() != b2_dynamicBody) continue;
        float mass = std::isfinite(b->bodyComponent->mass) && b->bodyComponent->mass > 0
                         ? b->bodyComponent->mass
                         : 1.f;
        if (!b->massDirty && b->appliedMass == mass) continue;
        b2MassData data;
        b->body->GetMassData(&data);
        if (data.mass > 0) data.I *= mass / data.mass;  // inertia scales with the mass
        data.mass = mass;
        b->body->SetMassData(&data);
        b->appliedMass = mass;
        b->massDirty = false;
    }
}

void PhysicsSystem::syncFixture(Fixture& f) {
    if (!f.shape->isRunning() || f.object->removalPending()) {
        dropFixture(f);
        return;
    }
    unsigned version = f.object->transform().version();
    Body* owner = ownerOf(f, version);
    if (!owner || !owner->body) {
        dropFixture(f);
        return;
    }
    ShapeInputs in = inputsOf(f, *owner, version);
    bool unchanged =
        in == f.inputs && (f.fixture ? f.body == owner : f.geometry.kind == ShapeGeometry::Kind::None);
    if (!unchanged) {
        f.inputs = in;
        ShapeGeometry g = geometryOf(f, *owner->object);
        if (g.kind == ShapeGeometry::Kind::None) {
            dropFixture(f);
            f.geometry = g;
            return;
        }
        if (!f.fixture || f.body != owner || !sameGeometry(g, f.geometry)) {
            dropFixture(f);
            buildFixture(f, *owner, g);
            return;
        }
    }
    if (f.fixture && f.fixture->IsSensor() != f.shape->trigger()) {
        f.fixture->SetSensor(f.shape->trigger());
        f.fixture->Refilter();  // a pair left out while it was a trigger is looked at again
        markMoved(f);
    }
}

void PhysicsSystem::placeMovedBodies() {
    if (syncAll_) {
        for (std::size_t i = 0; i < bodies_.size(); ++i) placeBody(*bodies_[i]);
        syncAll_ = false;
        return;
    }
    dirtyBodies_.clear();
    for (Watch* w : taken_) dirtyBodies_.insert(dirtyBodies_.end(), w->bodies.begin(), w->bodies.end());
    sortByOrder(dirtyBodies_);
    for (Body* b : dirtyBodies_) placeBody(*b);
}

void PhysicsSystem::placeBody(Body& b) {
    if (!b.body) return;
    const Transform& t = b.object->transform();
    unsigned version = t.version();
    if (version == b.placedVersion) return;
    Vec3 p = t.position();
    p = {placeable(p.x), placeable(p.y), 0};
    float angle = placeable(radians(t.worldAngleZ()));
    b.body->SetTransform(b2Vec2(p.x, p.y), angle);
    b.placedVersion = version;
    b.placedPosition = {p.x, p.y};
    b.placedAngle = angle;
    markMoved(b);
}

void PhysicsSystem::applyForces() {
    for (Body* b : componentBodies_) {
        Vec2 force = b->bodyComponent->pendingForce();
        b->bodyComponent->clearForce();
        if (b->body && (force.x != 0 || force.y != 0) && std::isfinite(force.x) && std::isfinite(force.y))
            b->body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    }
}

void PhysicsSystem::writeBack() {
    for (Body* b : componentBodies_) {
        if (!b->body || b->body->GetType() == b2_staticBody) continue;
        Transform& t = b->object->transform();
        b2Vec2 p = b->body->GetPosition();
        float angle = b->body->GetAngle();
        if (p.x != b->placedPosition.x || p.y != b->placedPosition.y)
            t.setPosition({p.x, p.y, t.position().z});
        if (!b->bodyComponent->keepAngle && angle != b->placedAngle) {
            Vec3 e = t.angles();
            t.setAngles({e.x, e.y, degrees(angle)});
        }
        b->placedPosition = {p.x, p.y};
        b->placedAngle = angle;
        b->placedVersion = t.version();
    }
}

// Only fixtures that moved (or turned trigger or solid) are searched for again; an overlap of two
// fixtures that both stood still holds as it was. Rebuilt fixtures make the whole search run again.
void PhysicsSystem::findTriggerPairs() {
    markMovedFixtures();
    // Nothing moved and no fixture came or went: the overlaps, and so the pairs, stand as they were.
    if (!overlapsStale_ && movedFixtures_.empty()) return;
    nextOverlaps_.clear();
    if (overlapsStale_) {
        searchAll();
        overlapsStale_ = false;
    } else {
        for (auto& [a, b] : overlaps_)
            if (!a->moved && !b->moved && a->fixture && b->fixture) nextOverlaps_.emplace_back(a, b);
        searchMoved();
    }
    for (Fixture* f : movedFixtures_) f->moved = false;
    movedFixtures_.clear();
    overlaps_.swap(nextOverlaps_);
    found_.clear();
    for (auto& [a, b] : overlaps_) {
        bool aLow = a->objectId < b->objectId;
        const Fixture& low = aLow ? *a : *b;
        const Fixture& high = aLow ? *b : *a;
        found_.push_back({low.objectId, high.objectId, low.object, high.object});
    }
    // Kept in the order the pairs are handed on, so that the next steps find them sorted already.
    if (!std::is_sorted(found_.begin(), found_.end())) {
        std::sort(overlaps_.begin(), overlaps_.end(), [](const auto& x, const auto& y) {
            return objectPairOf(*x.first, *x.second) < objectPairOf(*y.first, *y.second);
        });
    }
}

void PhysicsSystem::markMoved(Fixture& f) {
    if (f.moved) return;
    f.moved = true;
    movedFixtures_.push_back(&f);
}

void PhysicsSystem::markMoved(Body& b) {
    for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext())
        if (Fixture* record = recordOf(f)) markMoved(*record);
}

// Still bodies move only when placed; the others may have been moved by the step.
void PhysicsSystem::markMovedFixtures() {
    for (Body* b : componentBodies_) {
        if (!b->body) continue;
        const b2Transform& t = b->body->GetTransform();
        float place[4] = {t.p.x, t.p.y, t.q.s, t.q.c};
        if (std::equal(std::begin(place), std::end(place), std::begin(b->seenPlace))) continue;
        std::copy(std::begin(place), std::end(place), std::begin(b->seenPlace));
        markMoved(*b);
    }
}

bool PhysicsSystem::solidOverlaps(Vec2 centre, float radius, const SceneObject* self) {
    b2CircleShape probe;
    probe.m_radius = radius;
    b2Transform at(b2Vec2(centre.x, centre.y), b2Rot(0));
    b2AABB box;
    box.lowerBound.Set(centre.x - radius, centre.y - radius);
    box.upperBound.Set(centre.x + radius, centre.y + radius);
    Hits hits(hits_);
    hits.found.clear();
    world_->QueryAABB(&hits, box);
    for (b2Fixture* hit : hits.found) {
        if (hit->IsSensor()) continue;
        const auto* owner = reinterpret_cast<const Body*>(hit->GetBody()->GetUserData().pointer);
        if (owner && owner->object == self) continue;
        if (b2TestOverlap(&probe, 0, hit->GetShape(), 0, at, hit->GetBody()->GetTransform())) return true;
    }
    return false;
}

void PhysicsSystem::keepOverlap(Fixture& a, Fixture& b) {
    const b2Fixture* fa = a.fixture;
    const b2Fixture* fb = b.fixture;
    if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, fa->GetBody()->GetTransform(),
                      fb->GetBody()->GetTransform()))
        nextOverlaps_.emplace_back(&a, &b);
}

void PhysicsSystem::searchAll() {
    Hits hits(hits_);
    for (auto& f : fixtures_) {
        if (!f->fixture || !f->fixture->IsSensor()) continue;
        hits.found.clear();
        world_->QueryAABB(&hits, f->fixture->GetAABB(0));
        for (b2Fixture* hit : hits.found) {
            Fixture* other = recordOf(hit);
            if (!other || hit->GetBody() == f->fixture->GetBody() || other->objectId == f->objectId) continue;
            // Two triggers find each other twice: keep one.
            if (hit->IsSensor() && other < f.get()) continue;
            keepOverlap(*f, *other);
        }
    }
}

void PhysicsSystem::searchMoved() {
    Hits hits(hits_);
    for (Fixture* f : movedFixtures_) {
        if (!f->fixture) continue;
        hits.found.clear();
        world_->QueryAABB(&hits, f->fixture->GetAABB(0));
        bool mineSensor = f->fixture->IsSensor();
        for (b2Fixture* hit : hits.found) {
            Fixture* other = recordOf(hit);
            if (!other || hit->GetBody() == f->fixture->GetBody() || other->objectId == f->objectId) continue;
            if (!mineSensor && !hit->IsSensor()) continue;
            // Two moved fixtures find each other twice: keep one.
            if (other->moved && other < f) continue;
            keepOverlap(*f, *other);
        }
    }
}

// ---- bodies and fixtures ----

PhysicsSystem::Body* PhysicsSystem::ownerOf(Fixture& f, unsigned version) {
    if (f.owner && f.ownerVersion == version && f.ownerGeneration == generation_) return f.owner;
    Body* owner = nullptr;
    for (SceneObject* o = f.object; o && !owner; o = o->parent()) {
        auto* rb = o->find<PhysicsBody>();
        if (!rb) continue;
        add(*rb);
        owner = rb->body();
        if (!owner->body) createBody(*owner);
    }
    if (!owner) owner = &stillBodyOf(*f.object);
    f.owner = owner;
    f.ownerVersion = version;
    f.ownerGeneration = generation_;
    return owner;
}

PhysicsSystem::Body& PhysicsSystem::stillBodyOf(SceneObject& object) {
    if (auto it = stillBodies_.find(&object); it != stillBodies_.end()) {
        Body& kept = *it->second;
        if (!kept.body) {
            // Back as if new: last in the order a full scan meets bodies.
            auto at = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& b) { return b.get() == &kept; });
            if (at != bodies_.end()) std::rotate(at, at + 1, bodies_.end());
            kept.order = nextOrder_++;
            createBody(kept);
            stillBodiesMayBeEmpty_ = true;
        }
        return kept;
    }
    auto b = std::make_unique<Body>();
    b->object = &object;
    b->order = nextOrder_++;
    Body& ref = *b;
    bodies_.push_back(std::move(b));
    stillBodies_[&object] = &ref;
    watchOf(object).bodies.push_back(&ref);
    roomFor(dirtyBodies_, bodies_.size());
    createBody(ref);
    stillBodiesMayBeEmpty_ = true;
    return ref;
}

void PhysicsSystem::createBody(Body& b) {
    const Transform& t = b.object->transform();
    Vec3 p = t.position();
    p = {placeable(p.x), placeable(p.y), 0};
    b2BodyDef def;
    def.type = b.bodyComponent ? typeOf(b.bodyComponent->motion) : b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angle = placeable(radians(t.worldAngleZ()));
    def.fixedRotation = b.bodyComponent ? b.bodyComponent->keepAngle : true;
    def.linearDamping = b.bodyComponent ? b.bodyComponent->drag : 0;
    def.gravityScale = 0;
    def.allowSleep = false;
    if (b.bodyComponent) {
        Vec2 v = b.bodyComponent->velocity();
        def.linearVelocity.Set(placeable(v.x), placeable(v.y));
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body = world_->CreateBody(&def);
    b.placedVersion = t.version();
    b.placedPosition = {p.x, p.y};
    b.placedAngle = def.angle;
    b.massDirty = true;
    ++generation_;
}

// The velocity stays with the component, so an object switched off and on again moves on.
void PhysicsSystem::destroyBody(Body& b) {
    Vec2 velocity = b.bodyComponent ? b.bodyComponent->velocity() : Vec2{};
    for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext())
        if (Fixture* record = recordOf(f)) {
            record->fixture = nullptr;
            record->body = nullptr;
        }
    world_->DestroyBody(b.body);
    b.body = nullptr;
    if (b.bodyComponent) b.bodyComponent->setVelocity(velocity);
    ++generation_;
}

void PhysicsSystem::applyBodySettings(Body& b) {
    const PhysicsBody& rb = *b.bodyComponent;
    b2BodyType type = typeOf(rb.motion);
    if (b.body->GetType() != type) {
        b.body->SetType(type);
        b.massDirty = true;
    }
    if (b.body->GetLinearDamping() != rb.drag) b.body->SetLinearDamping(rb.drag);
    if (b.body->IsFixedRotation() != rb.keepAngle) {
        b.body->SetFixedRotation(rb.keepAngle);
        b.massDirty = true;
    }
}

void PhysicsSystem::buildFixture(Fixture& f, Body& owner, const ShapeGeometry& g) {
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (g.kind == ShapeGeometry::Kind::Box) {
        box.SetAsBox(g.halfSize.x, g.halfSize.y, b2Vec2(g.center.x, g.center.y), g.angleRadians);
        def.shape = &box;
    } else {
        circle.m_p.Set(g.center.x, g.center.y);
        circle.m_radius = g.radius;
        def.shape = &circle;
    }
    def.isSensor = f.shape->trigger();
    def.density = 1;
    def.friction = 0;  // the character glides along walls instead of sticking to them
    def.userData.pointer = reinterpret_cast<uintptr_t>(&f);
    f.fixture = owner.body->CreateFixture(&def);
    f.body = &owner;
    f.geometry = g;
    owner.massDirty = true;
}

void PhysicsSystem::dropFixture(Fixture& f) {
    overlapsStale_ = true;
    if (f.fixture && f.body && f.body->body) {
        f.body->body->DestroyFixture(f.fixture);
        f.body->massDirty = true;
        stillBodiesMayBeEmpty_ = true;
    }
    f.fixture = nullptr;
    f.body = nullptr;
}

void PhysicsSystem::dropEmptyStillBodies() {
    stillBodiesMayBeEmpty_ = false;
    bool dropped = false;
    // The record stays (without a Box2D body) for the object's next shape: play allocates nothing.
    for (auto& b : bodies_) {
        if (b->bodyComponent || !b->body || b->body->GetFixtureList()) continue;
        destroyBody(*b);
        dropped = true;
    }
    if (dropped) ++generation_;
}

// ---- measuring ----

PhysicsSystem::StepTiming PhysicsSystem::lastStepTiming() const {
    const b2Profile& p = world_->GetProfile();
    return {p.step * 1e-3, p.solveTOI * 1e-3};
}

double PhysicsSystem::bareStepSeconds(int steps) const {
    b2World bare(b2Vec2(0, 0));
    bare.SetAllowSleeping(false);
    bare.SetContactFilter(contactFilter_.get());  // the same contacts as the game's world keeps
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.fixedRotation = b->IsFixedRotation();
        def.gravityScale = 0;
        def.allowSleep = false;
        b2Body* copy = bare.CreateBody(&def);
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.isSensor = f->IsSensor();
            fd.density = f->GetDensity();
            fd.friction = 0;
            copy->CreateFixture(&fd);
        }
    }
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        bare.Step(static_cast<float>(GameTime::kFixedStep), kVelocityIterations, kPositionIterations);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / std::max(steps, 1);
}

// ---- removal ----

// Records of a removed object are kept, like the object, until forgetDeadObjects: a removal
// frees nothing in a play frame.
void PhysicsSystem::objectRemoved(SceneObject& object) {
    auto at = watches_.find(&object);
    if (at == watches_.end() || !at->second) return;
    Watch* watch = at->second.get();
    retiredWatches_.push_back(std::move(at->second));
    object.setWatcher(nullptr);
    std::erase(changed_, watch);
    for (Fixture* f : watch->fixtures) {
        dropFixture(*f);
        f->shape->attachFixture(nullptr);
    }
    for (auto& f : fixtures_)
        if (f->object == &object) retiredFixtures_.push_back(std::move(f));
    std::erase_if(fixtures_, [](auto& f) { return !f; });
    overlapsStale_ = true;
    for (Body* b : watch->bodies) {
        if (b->body) destroyBody(*b);
        if (b->bodyComponent) b->bodyComponent->attachBody(nullptr);
    }
    std::erase_if(componentBodies_, [&](Body* b) { return b->object == &object; });
    for (auto& b : bodies_)
        if (b->object == &object) retiredBodies_.push_back(std::move(b));
    std::erase_if(bodies_, [](auto& b) { return !b; });
    ++generation_;
    // Last, since the exits may run game code that adds shapes.
    pairs_.objectRemoved(object.world(), object, watch->id, object.removalPending());
}

void PhysicsSystem::sceneUnloaded(World& world) {
    pairs_.forgetDeadObjects(world);
}

void PhysicsSystem::forgetDeadObjects(World& world) {
    pairs_.forgetDeadObjects(world);
    std::erase_if(watches_, [&](auto& entry) { return !world.isLive(*entry.first); });
    std::erase_if(stillBodies_, [&](auto& entry) { return !world.isLive(*entry.first); });
    retiredWatches_.clear();
    retiredBodies_.clear();
    retiredFixtures_.clear();
}

}  // namespace tint
