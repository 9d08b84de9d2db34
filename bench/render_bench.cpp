// Cost of drawing a real level (sprites, labels, the joystick) with SDL's software renderer into a
// surface, and the heap allocations per frame once the textures are made (which must be none).
#include <benchmark/benchmark.h>

#include <atomic>

#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/OffscreenDrawing.h"
#include "platform/view/ScreenSize.h"

#include "bench/HeapCalls.h"

namespace {
void BM_DrawLevel(benchmark::State& state) {
    const int w = 960, h = 540;
    tint::OffscreenDrawing target(w, h);
    if (!target.ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        tint::HeadlessGame game({});
        tint::World& world = game.world();
        world.service<tint::ScreenSize>()->set(w, h);
        target.drawWorldHere(world);
        if (!game.loadScene(static_cast<int>(state.range(0)))) {
            state.SkipWithError("no such level in the build list");
        } else {
            world.input().setAxes({0.3f, 0.2f});
            world.input().setAxesOverride(true);
            game.run(120);  // settle: textures and labels made
            long before = bench::allocations.load();
            long frames = 0;
            for (auto _ : state) {
                world.frame(tint::HeadlessGame::kFrameSeconds);
                ++frames;
            }
            state.counters["allocs/frame"] =
                static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
        }
    }
}
BENCHMARK(BM_DrawLevel)->Arg(9)->Arg(35)->Unit(benchmark::kMicrosecond);
}  // namespace
