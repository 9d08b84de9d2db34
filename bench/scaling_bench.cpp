// How the frame grows with the number of objects, and the game's frame beside a bare Box2D step of
// the same bodies on the heaviest shipped level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sys/time.h>

#include <chrono>
#include <vector>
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
    long heapCalls = bench::allocations.load() - before;  // before the counters' map allocates
    state.counters["us/object"] =
        benchmark::Counter(static_cast<double>(frames) * things * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["heap/frame"] = static_cast<double>(heapCalls) / static_cast<double>(frames);
}
BENCHMARK(BM_FieldFrame)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The shipped levels with the most objects, the most Box2D bodies and the most fixtures, by
// build-list index, each counted once the level has settled.
struct Heaviest {
    int byObjects = -1, byBodies = -1, byFixtures = -1;
};

constexpr int kRoundSteps = 2000;

// One read of the clock Box2D's profile timers use.
double clockReadSeconds() {
    constexpr int kReads = 200000;
    timeval tv{};
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kReads; ++i) {
        gettimeofday(&tv, nullptr);
        benchmark::DoNotOptimize(tv);
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / kReads;
}

Heaviest heaviestLevels() {
    tint::HeadlessGame game({});
    Heaviest best;
    std::size_t objects = 0, bodies = 0, fixtures = 0;
    for (auto& e : game.world().scenes().scenes()) {
        if (e.index < 9 || !game.loadScene(e.index)) continue;
        game.run(2);
        auto* physics = tint::PhysicsSystem::of(game.world());
        std::size_t o = game.world().objects().size(), b = physics->bodyCount(), f = physics->fixtureCount();
        if (o > objects) objects = o, best.byObjects = e.index;
        if (b > bodies) bodies = b, best.byBodies = e.index;
        if (f > fixtures) fixtures = f, best.byFixtures = e.index;
    }
    return best;
}

int heaviestLevel(int which) {
    static const Heaviest levels = heaviestLevels();
    return which == 0 ? levels.byObjects : which == 1 ? levels.byBodies : levels.byFixtures;
}

// One game frame with exactly one physics step (hooks, looks, triggers, the step) against the bare
// Box2D step of the same bodies and fixtures, on the heaviest level by objects (0), by bodies (1)
// and by fixtures (2).
void BM_HeaviestLevelOverBareBox2D(benchmark::State& state) {
    int level = heaviestLevel(static_cast<int>(state.range(0)));
    tint::HeadlessGame game({});
    if (level < 0 || !game.loadScene(level)) {
        state.SkipWithError("no level in the build list");
        return;
    }
    tint::World& w = game.world();
    w.input().setAxes({0.3f, 0.2f});
    w.input().setAxesOverride(true);
    game.run(120);
    auto* physics = tint::PhysicsSystem::of(w);
    // Rounds of game frames and bare steps in turn, so a drift of the machine's speed moves both;
    // the ratio is the median of the rounds'.
    std::vector<double> ratios;
    double frame = 0, bare = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRoundSteps; ++i) w.frame(tint::GameTime::kFixedStep);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        frame = took.count() / kRoundSteps;
        bare = physics->bareStepSeconds(kRoundSteps);
        ratios.push_back(frame / bare);
    }
    std::sort(ratios.begin(), ratios.end());
    // What Box2D spends of its step on continuous collision, and what one read of the clock its
    // profile timers take costs (Box2D 2.4.1 reads it about two dozen times a step).
    double step = 0, continuous = 0;
    for (int i = 0; i < kRoundSteps; ++i) {
        w.frame(tint::GameTime::kFixedStep);
        step += physics->lastStepTiming().step;
        continuous += physics->lastStepTiming().continuous;
    }
    state.counters["box2d_clock_ns"] = clockReadSeconds() * 1e9;
    state.counters["continuous_us"] = continuous / kRoundSteps * 1e6;
    state.counters["box2d_step_us"] = step / kRoundSteps * 1e6;
    state.counters["scene"] = level;
    state.counters["objects"] = static_cast<double>(w.objects().size());
    state.counters["bodies"] = static_cast<double>(physics->bodyCount());
    state.counters["fixtures"] = static_cast<double>(physics->fixtureCount());
    state.counters["frame_us"] = frame * 1e6;
    state.counters["bare_us"] = bare * 1e6;
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["trigger_pairs"] = static_cast<double>(physics->triggerPairCount());
    state.counters["goal"] = 1.3;
}
BENCHMARK(BM_HeaviestLevelOverBareBox2D)
    ->ArgName("by_objects_bodies_fixtures")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
}  // namespace
