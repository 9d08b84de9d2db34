#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <csignal>

#include "platform/core/StopSignal.h"

extern char** environ;

// SIGTERM (and SIGINT) end the loop cleanly: quit hooks run and the store reaches the disk.
TEST(SignalTest, TerminationSavesAndExitsCleanly) {
    for (int signal : {SIGTERM, SIGINT}) {
        auto prefs =
            std::filesystem::temp_directory_path() / ("tint-signal-" + std::to_string(signal) + ".json");
        std::filesystem::remove(prefs);
        std::vector<std::string> args = {TINT_BINARY, "--headless", "--scene",
                                         "0",         "--prefs",    prefs.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, TINT_BINARY, nullptr, nullptr, argv.data(), environ), 0);
        // Runs without a frame limit until the signal; give it time to start and write its keys.
        for (int i = 0; i < 100 && !std::filesystem::exists(prefs); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(pid, signal);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << signal;
        std::ifstream in(prefs);
        auto saved = nlohmann::json::parse(in);
        EXPECT_EQ(saved["first"], 1) << signal;  // the loader's first-run keys
        EXPECT_EQ(saved["reset"], 1) << signal;
        EXPECT_TRUE(saved.contains("skin0")) << signal;  // written by the quit save
    }
}

// A second stop signal while the first waits for the loop (a load that never ends) ends the process
// at once.
TEST(SignalTest, ASecondSignalEndsTheProcessAtOnce) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        tint::StopSignal::install();
        std::raise(SIGTERM);
        std::raise(SIGTERM);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}
