// Costs of the physics step in a busy maze: hundreds of solid walls, still triggers (keys, doors),
// followers moved by position and the character under steering; and the heap allocations per
// step once it runs (which must be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CircleShape.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsSystem.h"

#include "bench/HeapCalls.h"

namespace {
using tint::SceneObject;
using tint::Vec2;
using Type = tint::PhysicsBody::Motion;

// Counts the hooks, so the trigger pairs have somebody to tell.
class BenchContacts : public tint::Component {
  public:
    long hooks = 0;
    void onMeetStart(SceneObject&) override { ++hooks; }
    void onMeeting(SceneObject&) override { ++hooks; }
    void onMeetEnd(SceneObject&) override { ++hooks; }
};

// Walks a circle by setting its position every step, as path followers do.
class BenchCircler : public tint::Component {
  public:
    Vec2 centre{};
    float radius = 1, phase = 0;
    void onPhysicsStep() override {
        phase += 0.05f;
        transform().setPosition(
            {centre.x + radius * std::cos(phase), centre.y + radius * std::sin(phase), 0});
    }
};

// Steers round and round in the open row, like a held joystick that keeps turning.
class BenchSteering : public tint::Component {
  public:
    float phase = 0;
    void onPhysicsStep() override {
        phase += 0.03f;
        if (auto* rb = find<tint::PhysicsBody>()) rb->setVelocity({4.3f * std::cos(phase), 0.5f});
    }
};

SceneObject& object(tint::World& w, const char* name, Vec2 at) {
    SceneObject& o = w.createObject(name);
    o.transform().setPosition({at.x, at.y, 0});
    o.add<BenchContacts>();
    return o;
}

void box(SceneObject& o, Vec2 size, bool trigger) {
    auto& c = o.add<tint::BoxShape>();
    c.setSize(size);
    c.setTrigger(trigger);
}

void circle(SceneObject& o, float radius, bool trigger) {
    auto& c = o.add<tint::CircleShape>();
    c.setRadius(radius);
    c.setTrigger(trigger);
}

// `walls` unit boxes on a grid with every third row left open, 30 still triggers in the open rows,
// 6 followers walking circles and the character.
void buildMaze(tint::World& w, int walls) {
    int placed = 0;
    for (int i = 0; placed < walls; ++i) {
        int col = i % 40, row = i / 40;
        if (row % 3 == 1) continue;
        box(object(w, "Wall", {-20.f + col, -20.f + row}), {1, 1}, false);
        ++placed;
    }
    for (int i = 0; i < 30; ++i) box(object(w, "Key", {-19.f + i, -19.f}), {0.6f, 0.6f}, true);
    for (int i = 0; i < 6; ++i) {
        SceneObject& m = object(w, "Follower", {-15.f + 5 * i, -16.f});
        m.add<tint::PhysicsBody>().motion = Type::Driven;
        circle(m, 0.35f, true);
        auto& walk = m.add<BenchCircler>();
        walk.centre = {-15.f + 5 * i, -16.f};
        walk.phase = static_cast<float>(i);
    }
    SceneObject& hero = object(w, "Hero", {0, -19});
    hero.add<tint::PhysicsBody>();
    circle(hero, 0.3f, false);
    circle(hero, 0.34f, true);
    hero.add<BenchSteering>();
}

void BM_PhysicsStep(benchmark::State& state) {
    tint::HeadlessGame game({});
    tint::World& w = game.world();
    buildMaze(w, static_cast<int>(state.range(0)));
    for (int i = 0; i < 200; ++i) w.frame(tint::GameTime::kFixedStep);  // settle: bodies built, pairs met
    long before = bench::allocations.load();
    long steps = 0;
    for (auto _ : state) {
        w.frame(tint::GameTime::kFixedStep);
        ++steps;
    }
    state.counters["allocs/step"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(steps);
    state.counters["pairs"] = static_cast<double>(tint::PhysicsSystem::of(w)->triggerPairCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(500)->Arg(1500)->Unit(benchmark::kMicrosecond);
}  // namespace
