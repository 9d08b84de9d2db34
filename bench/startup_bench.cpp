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

// Medians of `runs` starts, each after `before` (which may point the sprite cache elsewhere).
template <typename Before>
bool medians(int runs, const std::vector<std::string>& args, Before before, double& ms, double& cpuMs) {
    std::vector<double> times, cpu;
    for (int i = 0; i < runs; ++i) {
        before(i);
        Start s = startOnce(args);
        if (s.ms < 0) return false;
        times.push_back(s.ms);
        cpu.push_back(s.cpuMs);
    }
    ms = median(times), cpuMs = median(cpu);
    return true;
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
    double warm = -1, warmCpu = 0, cold = -1, coldCpu = 0, bare = -1, bareCpu = 0, bareGl = -1, bareGlCpu = 0;
    bool ok = true;
    for (auto _ : state) {
        auto args = gameArgs(dir / "prefs.json");
        cacheAt("warm");
        startOnce(args);  // fills the warm cache
        ok = medians(runs, args, [&](int) { cacheAt("warm"); }, warm, warmCpu) &&
             medians(runs, args, [&](int i) { cacheAt("cold" + std::to_string(i)); }, cold, coldCpu) &&
             medians(runs, {TINT_BARE_PROGRAM, "software"}, [](int) {}, bare, bareCpu) &&
             medians(runs, {TINT_BARE_PROGRAM, "opengl"}, [](int) {}, bareGl, bareGlCpu);
    }
    fs::remove_all(dir);
    if (!ok) {
        state.SkipWithError("a program reported no first frame");
        return;
    }
    state.counters["warm_ms"] = warm;
    state.counters["goal_warm_ms"] = 90;
    state.counters["cold_ms"] = cold;
    state.counters["goal_cold_ms"] = 200;
    state.counters["bare_sdl_ms"] = bare;
    state.counters["bare_sdl_gl_ms"] = bareGl;
    state.counters["warm_cpu_ms"] = warmCpu;
    state.counters["cold_cpu_ms"] = coldCpu;
    state.counters["bare_sdl_cpu_ms"] = bareCpu;
    state.counters["bare_sdl_gl_cpu_ms"] = bareGlCpu;
}
// Each iteration is 4 x 9 starts; the counters are medians of 9.
BENCHMARK(BM_StartToFirstFrame)->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
