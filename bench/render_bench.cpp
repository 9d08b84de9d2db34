// Cost of drawing a real level (sprites, labels, the joystick) with SDL's software renderer into a
// surface, the geometry calls it makes and the heap calls per frame once the textures are made.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/OffscreenDrawing.h"
#include "platform/sdl/WindowDrawing.h"
#include "platform/view/ScreenSize.h"

#include "bench/HeapCalls.h"
#include "bench/ProcessCpu.h"

namespace {
void BM_DrawLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int w = static_cast<int>(state.range(1)), h = w * 9 / 16;
    tint::OffscreenDrawing target(w, h);
    if (!target.ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    tint::HeadlessGame game({});
    tint::World& world = game.world();
    world.service<tint::ScreenSize>()->set(w, h);
    target.drawWorldHere(world);
    if (!game.loadScene(level)) {
        state.SkipWithError("no such level in the build list");
        return;
    }
    // The character stands: a level in play (held on, it walks into the pink monster of level 27,
    // and the frames measured would be the lose panel's).
    world.input().setAxes({0, 0});
    world.input().setAxesOverride(true);
    game.run(120);  // settle: textures and labels made
    long before = bench::allocations.load();
    long callsBefore = target.geometryCalls();
    long frames = 0;
    double cpuBefore = bench::processCpuSeconds();
    {
        bench::HeapSiteRecording recording;
        for (auto _ : state) {
            world.frame(tint::HeadlessGame::kFrameSeconds);
            ++frames;
        }
    }
    // Read before the counters are written: their map allocates.
    long heapCalls = bench::allocations.load() - before;
    double n = static_cast<double>(frames);
    state.counters["cpu_us/frame"] = (bench::processCpuSeconds() - cpuBefore) * 1e6 / n;
    state.counters["heap/frame"] = static_cast<double>(heapCalls) / n;
    state.counters["calls/frame"] = static_cast<double>(target.geometryCalls() - callsBefore) / n;
    state.counters["goal_us"] = 500;
}
BENCHMARK(BM_DrawLevel)
    ->ArgNames({"scene", "width"})
    ->Args({9, 960})
    ->Args({9, 1280})
    ->Args({35, 1280})
    ->Unit(benchmark::kMicrosecond);

// The same in a real window, presented each frame: SDL's GL renderer, its software renderer
// presenting as the game does without GL, and the one the game chooses on this machine. Run under
// a virtual X server (xvfb-run -a). CPU and heap calls count the whole process, drivers too.
void drawInWindow(benchmark::State& state, const std::string& rendererName) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run -a");
        return;
    }
    const int w = 1280, h = 720, level = static_cast<int>(state.range(0));
    tint::WindowDrawing target(w, h, rendererName);
    if (!target.ready()) {
        state.SkipWithError(("no " + rendererName + " renderer: " + target.error()).c_str());
        return;
    }
    tint::HeadlessGame game({});
    tint::World& world = game.world();
    world.service<tint::ScreenSize>()->set(w, h);
    target.drawWorldHere(world);
    if (!game.loadScene(level)) {
        state.SkipWithError("no such level in the build list");
        return;
    }
    world.input().setAxes({0.3f, 0.2f});
    world.input().setAxesOverride(true);
    for (int i = 0; i < 120; ++i) {
        world.frame(tint::HeadlessGame::kFrameSeconds);
        target.present();
    }
    long before = bench::allocations.load();
    long callsBefore = target.geometryCalls();
    long frames = 0, inGame = 0;
    double cpuBefore = bench::processCpuSeconds();
    {
        bench::HeapSiteRecording recording;
        for (auto _ : state) {
            long frameStart = bench::allocations.load();
            world.frame(tint::HeadlessGame::kFrameSeconds);
            inGame += bench::allocations.load() - frameStart;
            target.present();
            ++frames;
        }
    }
    long heapCalls = bench::allocations.load() - before;  // before the counters' map allocates
    double n = static_cast<double>(frames);
    state.counters["cpu_ms/frame"] = (bench::processCpuSeconds() - cpuBefore) * 1e3 / n;
    state.counters["goal_cpu_ms"] = 1.5;
    state.counters["heap/frame"] = static_cast<double>(heapCalls) / n;
    // The game's frame with its drawing into the batch; the rest is the renderer and the driver.
    state.counters["heap/frame_game"] = static_cast<double>(inGame) / n;
    state.counters["calls/frame"] = static_cast<double>(target.geometryCalls() - callsBefore) / n;
    state.SetLabel(target.rendererName());
}
BENCHMARK_CAPTURE(drawInWindow, gl, std::string("opengl"))->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(drawInWindow, software, std::string("software"))->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(drawInWindow, chosen, std::string("chosen"))->Arg(9)->Arg(18)->Unit(benchmark::kMicrosecond);
}  // namespace
