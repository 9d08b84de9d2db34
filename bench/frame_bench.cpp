// Costs of the engine loop: one frame of a busy scene, loading a scene file, and heap calls per
// frame once the scene has settled (which must be none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/headless/HeadlessGame.h"

#include "bench/HeapCalls.h"

using bench::allocations;

// A stand-in for a typical game component: works every frame and runs a timed routine forever.
class BenchSpinner : public tint::Component {
  public:
    float speed = 90;
    int ticks = 0;
    void onFirstFrame() override { startRoutine(pulse()); }
    void onFrame() override {
        tint::Vec3 e = transform().localAngles();
        e.z += speed * world().time().frameSeconds();
        transform().setLocalAngles(e);
        if (world().firstTagged("Player")) ++ticks;
    }
    tint::Routine pulse() {
        for (;;) {
            ++ticks;
            co_await tint::wait(0.25);
            co_await tint::nextFrame();
        }
    }
};
TINT_COMPONENT(BenchSpinner) {
    b.field("speed", &BenchSpinner::speed);
}

namespace {
std::filesystem::path writeScene(int objects) {
    auto file = std::filesystem::temp_directory_path() / ("tint-bench-" + std::to_string(objects) + ".json");
    std::ofstream out(file);
    out << "{\"objects\": [{\"name\": \"Hero\", \"tag\": \"Player\"}";
    for (int i = 0; i < objects; ++i)
        out << ",\n{\"name\": \"Spinner " << i << "\", \"position\": [" << (i % 19) - 9 << ", "
            << (i / 19) % 10 - 5
            << "], \"components\": [{\"type\": \"BenchSpinner\", \"speed\": " << 30 + i % 60 << "}]}";
    out << "]}";
    return file;
}

// Times settled frames and counts the heap allocations they make.
void measureFrames(benchmark::State& state, tint::HeadlessGame& game) {
    long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        game.world().frame(tint::HeadlessGame::kFrameSeconds);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}

void BM_Frame(benchmark::State& state) {
    int objects = static_cast<int>(state.range(0));
    tint::HeadlessGame game({});
    game.loadSceneFile(writeScene(objects));
    game.run(120);  // settle: first frames, routines started
    measureFrames(state, game);
    state.counters["routines"] = static_cast<double>(game.world().scheduler().count());
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A real level: the level template, the character under a held joystick, physics and triggers.
void BM_LevelFrame(benchmark::State& state) {
    tint::HeadlessGame game({});
    if (!game.loadScene(static_cast<int>(state.range(0)))) {
        state.SkipWithError("no such level in the build list");
        return;
    }
    game.world().input().setAxes({0.3f, 0.2f});
    game.world().input().setAxesOverride(true);
    game.run(120);
    measureFrames(state, game);
    state.counters["objects"] = static_cast<double>(game.world().objects().size());
}
BENCHMARK(BM_LevelFrame)->Arg(9)->Arg(35)->Unit(benchmark::kMicrosecond);

void BM_LoadScene(benchmark::State& state) {
    auto file = writeScene(static_cast<int>(state.range(0)));
    tint::HeadlessGame game({});
    for (auto _ : state) game.loadSceneFile(file);
}
BENCHMARK(BM_LoadScene)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_LoadLevel(benchmark::State& state) {
    tint::HeadlessGame game({});
    if (!game.loadScene(9)) {
        state.SkipWithError("the build list has no classic level 1");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(game.loadScene(9));
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
