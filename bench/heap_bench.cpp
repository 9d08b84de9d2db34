// Heap calls of play frames on every shipped level, headless, after its first second: the
// character walks under a joystick that turns every second, so pickups, pushes, spawns and sounds
// happen in the counted frames as well as settled ones; with a returning player's store and with
// a new player's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/HeapCalls.h"
#include "flow/MenuMissions.h"
#include "platform/core/BuildList.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "state/Save.h"

namespace {
constexpr int kFirstSecond = 60;
constexpr int kCountedFrames = 480;
const tint::Vec2 kDirections[] = {{1, 0},       {0, 1},         {-1, 0},       {0, -1},
                                  {0.7f, 0.7f}, {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}};

struct LevelHeap {
    long calls = 0, frames = 0, framesWithCalls = 0, worstFrame = 0;
};

LevelHeap countLevel(const std::filesystem::path& file, bool returningPlayer) {
    LevelHeap result;
    tint::HeadlessGame game({});
    tint::World& w = game.world();
    // The store of a player who has played before (and opened the missions once), or an empty
    // one: then the first write of a key can fall in a counted frame.
    if (returningPlayer) {
        StoreWriter out(w.prefs());
        Save::fullSave(out, false);
        w.prefs().setInt("lives", MenuMissions::kStageLives);
    }
    if (!game.loadSceneFile(file)) return result;
    w.input().setAxesOverride(true);
    w.input().setAxes(kDirections[0]);
    game.run(kFirstSecond);
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        w.input().setAxes(kDirections[(frame / 60) % std::size(kDirections)]);
        long before = bench::allocations.load();
        bench::recordHeapSites(true);
        game.run(1);
        bench::recordHeapSites(false);
        long calls = bench::allocations.load() - before;
        ++result.frames;
        result.calls += calls;
        if (calls > 0) ++result.framesWithCalls;
        result.worstFrame = std::max(result.worstFrame, calls);
    }
    return result;
}

// The level files of the build list: every series and the training, and the missions lane.
std::vector<std::filesystem::path> shippedLevels() {
    tint::HeadlessGame game({});
    std::vector<std::filesystem::path> files;
    auto add = [&](const tint::BuildList::Entry& e) {
        if (e.file.extension() == ".level") files.push_back(game.world().assets().file(e.file.string()));
    };
    for (auto& e : game.world().scenes().scenes()) add(e);
    for (auto& lane : game.world().scenes().lanes())
        for (auto& e : lane.scenes) add(e);
    return files;
}

void BM_LevelHeapCalls(benchmark::State& state) {
    const bool returningPlayer = state.range(0) != 0;
    std::vector<std::filesystem::path> levels = shippedLevels();
    LevelHeap all;
    std::string worst;
    int levelsWithCalls = 0;
    for (auto _ : state)
        for (auto& file : levels) {
            LevelHeap one = countLevel(file, returningPlayer);
            all.calls += one.calls, all.frames += one.frames, all.framesWithCalls += one.framesWithCalls;
            if (one.calls > 0) ++levelsWithCalls;
            if (one.worstFrame > all.worstFrame)
                all.worstFrame = one.worstFrame, worst = file.filename().string();
        }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["levels_with_calls"] = levelsWithCalls;
    state.counters["frames"] = static_cast<double>(all.frames);
    state.counters["frames_with_calls"] = static_cast<double>(all.framesWithCalls);
    state.counters["heap/frame"] =
        all.frames ? static_cast<double>(all.calls) / static_cast<double>(all.frames) : 0;
    state.counters["worst_frame"] = static_cast<double>(all.worstFrame);
    state.counters["goal"] = 0;
    bench::printHeapSites();
    if (!worst.empty()) state.SetLabel("worst frame in " + worst);
}
BENCHMARK(BM_LevelHeapCalls)->ArgName("returning_player")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
