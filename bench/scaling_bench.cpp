// How the frame grows with the number of objects, and the game's frame beside a bare Box2D step of
// the same bodies on the heaviest shipped level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/HeapCalls.h"
#include "monsters/FollowPath.h"
#include "monsters/MovementPath.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/TemplateCache.h"

namespace {
using tint::Vec2;
using tint::Vec3;

tint::TemplateRef templateNamed(tint::World& w, const char* name) {
    tint::TemplateRef t;
    t.name = name;
    t.desc = w.templates().get(name, "bench");
    return t;
}

// A synthetic level at the density of a real one: one thing per two cells, in a field that grows
// with the count. Every tenth thing is a minion walking a square round of its own; the rest are
// still candies.
void buildField(tint::World& w, int things) {
    const int side = static_cast<int>(std::ceil(std::sqrt(2.0 * things)));
    tint::TemplateRef candy = templateNamed(w, "sweet");
    tint::TemplateRef minion = templateNamed(w, "minion_blue");
    for (int i = 0; i < things; ++i) {
        int cell = 2 * i;
        Vec3 at{static_cast<float>(cell % side), static_cast<float>(cell / side), 0};
        if (i % 10 != 0) {
            w.spawn(candy, at);
            continue;
        }
        tint::SceneObject& pathObject = w.createObject("Round");
        auto& path = pathObject.add<MovementPath>();
        path.PathType = PathTypes::loop;
        path.points = {{at.x, at.y}, {at.x + 1, at.y}, {at.x + 1, at.y + 1}, {at.x, at.y + 1}};
        tint::SceneObject* m = w.spawn(minion, at);
        if (auto* follow = m ? m->find<FollowPath>() : nullptr)
            follow->MyPath = tint::Ref<MovementPath>(&path);
    }
}

void BM_FieldFrame(benchmark::State& state) {
    const int things = static_cast<int>(state.range(0));
    tint::HeadlessGame game({});
    buildField(game.world(), things);
    game.run(120);  // settle
    long before = bench::allocations.load();
    long frames = 0;
    {
        bench::HeapSiteRecording recording;
        for (auto _ : state) {
            game.world().frame(tint::HeadlessGame::kFrameSeconds);
            ++frames;
        }
    }
    state.counters["us/object"] =
        benchmark::Counter(static_cast<double>(frames) * things * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["heap/frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FieldFrame)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The shipped level with the most objects, by build-list index.
int heaviestLevel(int& objects) {
    tint::HeadlessGame game({});
    int best = -1;
    objects = 0;
    for (auto& e : game.world().scenes().scenes()) {
        if (e.index < 9 || !game.loadScene(e.index)) continue;
        int n = static_cast<int>(game.world().objects().size());
        if (n > objects) objects = n, best = e.index;
    }
    return best;
}

// One game frame with exactly one physics step (hooks, looks, triggers, the step) against the bare
// Box2D step of the same bodies and fixtures.
void BM_HeaviestLevelOverBareBox2D(benchmark::State& state) {
    int objects = 0;
    int level = heaviestLevel(objects);
    tint::HeadlessGame game({});
    if (level < 0 || !game.loadScene(level)) {
        state.SkipWithError("no level in the build list");
        return;
    }
    tint::World& w = game.world();
    w.input().setAxes({0.3f, 0.2f});
    w.input().setAxesOverride(true);
    game.run(120);
    long frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        w.frame(tint::GameTime::kFixedStep);
        ++frames;
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    double frame = took.count() / static_cast<double>(std::max(frames, 1L));
    double bare = tint::PhysicsSystem::of(w)->bareStepSeconds(2000);
    state.counters["scene"] = level;
    state.counters["objects"] = objects;
    state.counters["bare_us"] = bare * 1e6;
    state.counters["ratio"] = frame / bare;
    state.counters["trigger_pairs"] = static_cast<double>(tint::PhysicsSystem::of(w)->triggerPairCount());
    state.counters["goal"] = 1.5;
}
BENCHMARK(BM_HeaviestLevelOverBareBox2D)->Unit(benchmark::kMicrosecond);
}  // namespace
