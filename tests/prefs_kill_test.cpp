/*
 * Checks that killing a writer at an arbitrary moment leaves a complete prefs file, holding either
 * the previous write or the new one. Each round forks a child that rewrites all keys and flushes
 * in a loop, kills it after a random delay, and reads the file once the child is gone. A child
 * continues from the stored generation, so the number may stay or rise between rounds but not
 * fall.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefsCodec.h"
#include "prefs_fixture.h"

namespace tint::test {
namespace {

constexpr int kKeys = 200;  // several pages of text, so a torn write would show

std::string keyName(int i) {
    return "counter" + std::to_string(i);
}

// Every key is derived from one generation number, so a file mixing two writes is detectable.
[[noreturn]] void writeForever(const std::filesystem::path& file) {
    auto store = PrefStore::open(file, [](const std::string&) {});
    int generation = store->getInt("generation");
    for (;;) {
        ++generation;
        // Generation 3 gives counter7 the value 607 and generation 4 gives it 807, so a key left
        // from another write stands out.
        for (int i = 0; i < kKeys; ++i) store->setInt(keyName(i), generation * kKeys + i);
        store->setFloat("time", static_cast<float>(generation) + 0.25f);
        store->setInt("generation", generation);
        store->flush();
    }
}

class PrefStoreKillTest : public PrefsFolder {
  protected:
    // The generation the file holds (0 while there is no file yet), or -1 after reporting a torn file.
    int wholeGeneration() {
        if (!std::filesystem::exists(file)) return 0;
        PrefsDecoded decoded = PrefsCodec::decode(readText(file));
        // The two extra keys are time and generation. Checking the size before the lookups reports
        // a missing key by count.
        if (!decoded.fileError.empty() || !decoded.badKeys.empty() ||
            decoded.values.size() != static_cast<std::size_t>(kKeys + 2)) {
            ADD_FAILURE() << "torn file: " << decoded.fileError << " " << decoded.values.size() << " keys";
            return -1;
        }
        const int generation = decoded.values["generation"].intValue;
        for (int i = 0; i < kKeys; ++i)
            if (decoded.values[keyName(i)].intValue != generation * kKeys + i) {
                ADD_FAILURE() << keyName(i) << " comes from another write than generation " << generation;
                return -1;
            }
        EXPECT_EQ(decoded.values["time"].floatValue, static_cast<float>(generation) + 0.25f);
        return generation;
    }
};

TEST_F(PrefStoreKillTest, KilledWriterLeavesOldOrNewContent) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastGeneration = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // writeForever does not return, so the child never reaches the checks below or the rest of
        // the test program.
        if (child == 0) writeForever(file);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Reaping the child first makes sure it is no longer writing when the file is read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer died on its own";

        int generation = wholeGeneration();
        // Equal is allowed, as the kill may come before a flush completes; the -1 of a torn file
        // fails here too.
        ASSERT_GE(generation, lastGeneration) << "a write went missing";
        lastGeneration = generation;
    }
    EXPECT_GT(lastGeneration, 0) << "no write ever completed; the test proved nothing";
    EXPECT_TRUE(asideFiles().empty()) << "a writer found a torn file";
}

}  // namespace
}  // namespace tint::test
