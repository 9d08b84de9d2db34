// Process start to the first presented frame of the start scene, in a real window: run the bench
// under a virtual X server (xvfb-run -a build/bench/bench/tint_bench --benchmark_filter=Start).
// The programs print the monotonic clock at their first present; the bench subtracts the moment
// it started the process. Warm starts share one sprite cache that an earlier start filled; each
// cold start has a new, empty one. A bare SDL program that presents once is timed beside the game.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct Start {
    double ms = -1;     // to the first present; negative when none was reported
    double cpuMs = 0;   // the child's CPU, every thread, to its exit
};

double cpuMilliseconds(const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-3;
}

Start startOnce(std::vector<std::string> args) {
    Start result;
    int out[2];
    if (pipe(out) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    long long presented = -1;
    if (FILE* in = failed ? nullptr : fdopen(out[0], "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, in))
            if (std::sscanf(line, "first frame presented at %lld ns", &presented) == 1) break;
        std::fclose(in);
    } else {
        close(out[0]);
    }
    rusage usage{};
    if (!failed) wait4(pid, nullptr, 0, &usage);
    result.cpuMs = cpuMilliseconds(usage);
    if (presented < 0) return result;
    long long began = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    result.ms = static_cast<double>(presented - began) / 1e6;
    return result;
}

std::vector<std::string> gameArgs(const fs::path& prefs) {
    return {TINT_GAME_PROGRAM, "--report-first-frame", "--frames", "3", "--prefs", prefs.string()};
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_StartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run -a");
        return;
    }
    const int runs = static_cast<int>(state.range(0));
    fs::path dir = fs::temp_directory_path() / ("tint-start-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto cacheAt = [&](const std::string& name) { setenv("XDG_CACHE_HOME", (dir / name).c_str(), 1); };
    const std::vector<std::string> bareSoftware = {TINT_BARE_PROGRAM, "software"},
                                   bareGl = {TINT_BARE_PROGRAM, "opengl"};
    // Each round starts the four in turn, so a change of the machine's load falls on all of them.
    std::vector<double> warm, warmCpu, cold, coldCpu, bare, bareCpu, gl, glCpu, over;
    bool ok = true;
    for (auto _ : state) {
        auto args = gameArgs(dir / "prefs.json");
        cacheAt("warm");
        startOnce(args);  // fills the warm cache
        for (int i = 0; ok && i < runs; ++i) {
            cacheAt("warm");
            Start w = startOnce(args);
            cacheAt("cold" + std::to_string(i));
            Start c = startOnce(args);
            Start b = startOnce(bareSoftware), g = startOnce(bareGl);
            ok = w.ms >= 0 && c.ms >= 0 && b.ms >= 0 && g.ms >= 0;
            warm.push_back(w.ms), warmCpu.push_back(w.cpuMs), cold.push_back(c.ms), coldCpu.push_back(c.cpuMs);
            bare.push_back(b.ms), bareCpu.push_back(b.cpuMs), gl.push_back(g.ms), glCpu.push_back(g.cpuMs);
            over.push_back(w.ms - b.ms);
        }
    }
    fs::remove_all(dir);
    if (!ok) {
        state.SkipWithError("a program reported no first frame");
        return;
    }
    state.counters["warm_ms"] = median(warm);
    state.counters["goal_warm_ms"] = 90;
    state.counters["cold_ms"] = median(cold);
    state.counters["goal_cold_ms"] = 200;
    state.counters["bare_sdl_ms"] = median(bare);
    state.counters["bare_sdl_gl_ms"] = median(gl);
    // The game's own start beyond SDL's floor, round by round: steadier on a loaded machine.
    state.counters["warm_over_bare_ms"] = median(over);
    state.counters["warm_cpu_ms"] = median(warmCpu);
    state.counters["cold_cpu_ms"] = median(coldCpu);
    state.counters["bare_sdl_cpu_ms"] = median(bareCpu);
    state.counters["bare_sdl_gl_cpu_ms"] = median(glCpu);
}
// One iteration is nine rounds of four starts; the counters are medians of nine.
BENCHMARK(BM_StartToFirstFrame)->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
