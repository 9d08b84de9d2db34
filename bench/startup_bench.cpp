// Process start to the first presented frame of the start scene, in a real window: run the bench
// under a virtual X server (xvfb-run -a build/bench/bench/tint_bench --benchmark_filter=Start).
// The game prints the monotonic clock at its first present; the bench subtracts the moment it
// started the process. The first run fills the sprite cache; the median is over the runs after it.
#include <benchmark/benchmark.h>

#include <spawn.h>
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

// Milliseconds from starting the game to its first present; negative when it did not report one.
double startOnce(const fs::path& prefs) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = TINT_GAME_PROGRAM, prefsFile = prefs.string();
    std::vector<char*> argv = {program.data(),
                               const_cast<char*>("--report-first-frame"),
                               const_cast<char*>("--frames"),
                               const_cast<char*>("3"),
                               const_cast<char*>("--prefs"),
                               prefsFile.data(),
                               nullptr};
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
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
    if (!failed) waitpid(pid, nullptr, 0);
    if (presented < 0) return -1;
    long long began = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return static_cast<double>(presented - began) / 1e6;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run -a");
        return;
    }
    fs::path dir = fs::temp_directory_path() / ("tint-start-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    double cold = startOnce(dir / "prefs.json");
    std::vector<double> warm;
    for (auto _ : state) {
        double ms = startOnce(dir / "prefs.json");
        if (ms < 0) {
            state.SkipWithError("the game reported no first frame");
            break;
        }
        warm.push_back(ms);
    }
    fs::remove_all(dir);
    if (warm.empty()) return;
    std::sort(warm.begin(), warm.end());
    state.counters["cold_ms"] = cold;
    state.counters["median_ms"] = warm[warm.size() / 2];
    state.counters["goal_ms"] = 150;
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(9)->Unit(benchmark::kMillisecond);
}  // namespace
