/*
 * Drives PrefStore through real files in a fresh folder and checks both ends: what a store answers
 * from memory and what the file on disk holds. Values go in through setInt and setFloat, reach the
 * disk on tick or flush, and are then read back by another store or decoded straight from the
 * text. Stores on one path contend for a lock, so a test that reopens the file for writing has to
 * end the first store before. What the store says is collected in log, whose length many tests
 * check.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefsCodec.h"
#include "prefs_fixture.h"

namespace tint::test {
namespace {

namespace fs = std::filesystem;
using Limits = std::numeric_limits<float>;

// Compares the bit patterns, since == would call -0.0 and 0.0 equal and hide a lost sign.
bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

using PrefStoreTest = PrefsFolder;

TEST_F(PrefStoreTest, RoundTripKeepsKindsAndExactValues) {
    // Values that a careless text form would change: -0.0 has a sign to lose, nextafter(1, 2)
    // differs from 1 only in its last bit, 3, 1e20 and 16777216 are whole and could come back as
    // ints, and denorm_min is the smallest float above zero.
    const std::vector<float> floats = {
        0.1f,          -0.0f,         1.f / 3.f,        12.5f,
        3.f,           1e20f,         16777216.f,       std::nextafter(1.f, 2.f),
        Limits::max(), Limits::min(), Limits::lowest(), Limits::denorm_min()};
    const std::vector<int> ints = {0, -1, 5, std::numeric_limits<int>::max(),
                                   std::numeric_limits<int>::min()};
    {
        // The block ends this store and so frees the lock; otherwise the second open would log
        // that another copy is running, and the check for an empty log at the end would fail.
        auto store = openStore();
        for (std::size_t i = 0; i < floats.size(); ++i) store->setFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < ints.size(); ++i) store->setInt("i" + std::to_string(i), ints[i]);
        store->setInt("turned", 7);
        store->setFloat("turned", 2.5f);  // a set of the other kind replaces the kind
        store->flush();
    }
    auto store = openStore();
    std::map<std::string, PrefKind> kinds;
    // Kinds are checked apart from the values because getFloat also answers for a stored int, so a
    // float that came back as an int would pass on its value alone.
    for (const auto& e : store->entries()) kinds[e.key] = e.value.kind;
    for (std::size_t i = 0; i < floats.size(); ++i) {
        std::string key = "f" + std::to_string(i);
        EXPECT_TRUE(sameBits(store->getFloat(key, 99.f), floats[i])) << key << " " << floats[i];
        EXPECT_EQ(kinds[key], PrefKind::Float) << key << " must stay a float";
    }
    for (std::size_t i = 0; i < ints.size(); ++i) {
        std::string key = "i" + std::to_string(i);
        EXPECT_EQ(store->getInt(key, -9), ints[i]) << key;
        EXPECT_EQ(kinds[key], PrefKind::Int) << key << " must stay an int";
    }
    EXPECT_EQ(store->getFloat("turned"), 2.5f);
    EXPECT_EQ(kinds["turned"], PrefKind::Float);
    EXPECT_TRUE(store->hasKey("turned"));
    EXPECT_FALSE(store->hasKey("absent"));
    EXPECT_EQ(store->getInt("absent", 4), 4);
    EXPECT_TRUE(log.empty());
}

// The keys are set out of order and must come out sorted. The whole float 3 is written as 3.0, the
// mark by which decoding tells it from an int.
TEST_F(PrefStoreTest, FileIsSortedPrettyJsonWithFloatsMarked) {
    auto store = openStore();
    store->setFloat("time", 12.5f);
    store->setInt("level", 5);
    store->setFloat("mins", 3.f);
    store->flush();
    EXPECT_EQ(readText(file), "{\n    \"level\": 5,\n    \"mins\": 3.0,\n    \"time\": 12.5\n}\n");
    auto list = store->entries();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].key, "level");
    EXPECT_EQ(list[1].key, "mins");
    EXPECT_EQ(list[1].value.kind, PrefKind::Float);
}

TEST_F(PrefStoreTest, TickWritesAtMostOncePerSecond) {
    auto store = openStore();
    store->setInt("level", 1);
    store->tick(0.0);  // nothing written for a while: the first change goes out at once
    ASSERT_EQ(storedInt("level"), 1);

    store->setInt("level", 2);
    store->tick(0.5);
    EXPECT_EQ(storedInt("level"), 1);
    store->tick(1.0);
    EXPECT_EQ(storedInt("level"), 2);

    // With the file gone a write would show by bringing it back, so its absence proves that
    // setting an equal value leaves nothing to save.
    fs::remove(file);
    store->setInt("level", 2);  // same value: nothing to write
    store->tick(5.0);
    EXPECT_FALSE(fs::exists(file));

    store->setInt("level", 3);
    store->tick(5.5);
    store->flush();  // pause and quit do not wait for the clock
    EXPECT_EQ(storedInt("level"), 3);
}

TEST_F(PrefStoreTest, MissingFileIsAnEmptyStoreAndItsFolderIsMade) {
    file = folder / "deeper" / "tintmaze" / "prefs.json";
    auto store = openStore();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(store->canSave());
    EXPECT_TRUE(fs::is_directory(file.parent_path()));
    store->flush();
    EXPECT_FALSE(fs::exists(file)) << "a clean store writes nothing";
    store->setInt("first", 1);
    store->flush();
    EXPECT_EQ(storedInt("first"), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(PrefStoreTest, UnusableFileIsMovedAsideAndPlayStartsEmpty) {
    // Some of these are broken text, others valid JSON whose top level is no object. In the last
    // one the level itself is fine, but a byte that is not UTF-8 in another value still costs the
    // whole file.
    const std::vector<std::string> contents = {
        "",
        "{",
        "[1, 2]",
        "5",
        "null",
        "\"level\"",
        "{\"level\": 5} trailing",
        "{\"level\": 5,}",
        "\xff\xfe",
        "{\"level\": 5, \"name\": \"\xff\"}",
    };
    for (const auto& content : contents) {
        SCOPED_TRACE(content);
        writeText(content);
        log.clear();
        auto store = openStore();
        EXPECT_TRUE(store->entries().empty());
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];
        EXPECT_FALSE(fs::exists(file));
        auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readText(aside[0]), content);
        fs::remove(aside[0]);

        store->setInt("level", 2);
        store->flush();
        EXPECT_EQ(storedInt("level"), 2);
    }
}

TEST_F(PrefStoreTest, BadValueDropsOnlyItsKey) {
    // Kinds the store does not hold, then numbers out of reach: 2147483648 and -2147483649 are one
    // step beyond int, and 1e39 is above the float limit of about 3.4e38. The nested "a": 9 must
    // not leak into the outer a, which stays 1.
    const std::vector<std::string> badValues = {
        "\"text\"",   "[1, 2]",      "{\"a\": 9}",           "true", "null",
        "2147483648", "-2147483649", "99999999999999999999", "1e39", "-1e39",
    };
    for (const auto& bad : badValues) {
        SCOPED_TRACE(bad);
        const std::string content = "{\"a\": 1, \"bad\": " + bad + ", \"z\": 2.5}";
        writeText(content);
        log.clear();
        auto store = openStore();
        EXPECT_EQ(store->getInt("a"), 1);
        EXPECT_EQ(store->getFloat("z"), 2.5f);
        EXPECT_FALSE(store->hasKey("bad"));
        EXPECT_EQ(store->entries().size(), 2u);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("\"bad\""), std::string::npos) << log[0];
        auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readText(aside[0]), content);
        fs::remove(aside[0]);

        // Nothing was set since the open, so dropping a key has to count as a change by itself for
        // this flush to write.
        store->flush();  // the file is rewritten without the bad key
        EXPECT_EQ(readText(file), "{\n    \"a\": 1,\n    \"z\": 2.5\n}\n");
    }
}

TEST_F(PrefStoreTest, SecondCopyReadsButNeverWrites) {
    auto first = openStore();
    first->setInt("level", 3);
    first->flush();

    auto second = openStore();
    EXPECT_FALSE(second->canSave());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("another copy"), std::string::npos) << log[0];
    EXPECT_EQ(second->getInt("level"), 3);
    second->setInt("level", 9);
    second->tick(10.0);
    second->flush();
    EXPECT_EQ(second->getInt("level"), 9);
    EXPECT_EQ(storedInt("level"), 3);

    writeText("{ torn");
    EXPECT_TRUE(openStore()->entries().empty());
    EXPECT_TRUE(fs::exists(file)) << "a copy without the lock must not move the owner's file";
    EXPECT_TRUE(asideFiles().empty());

    first.reset();
    // It can save although the second store is still alive: only the first held the lock, and its
    // end freed it.
    EXPECT_TRUE(openStore()->canSave());
}

TEST_F(PrefStoreTest, FailedWriteKeepsValuesLogsOnceAndRetries) {
    auto store = openStore();
    store->setInt("level", 4);
    fs::create_directory(file);  // a folder took the file's place: nothing may be written over it
    store->flush();
    store->tick(3.0);
    store->flush();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("Is a directory"), std::string::npos) << log[0];
    EXPECT_EQ(store->getInt("level"), 4);
    EXPECT_TRUE(fs::is_directory(file));

    fs::remove(file);
    // No new set comes before this flush, so the failed change must still count as unsaved for it
    // to be retried.
    store->flush();
    EXPECT_EQ(storedInt("level"), 4);
    EXPECT_EQ(log.size(), 2u) << "recovery is reported";
}

TEST_F(PrefStoreTest, NonFiniteFloatStaysInMemoryButOutOfTheFile) {
    auto store = openStore();
    store->setInt("level", 1);
    store->setFloat("time", std::nanf(""));
    store->flush();
    // A second change forces a second write, which has to skip the NaN again without a second
    // message.
    store->setInt("level", 2);
    store->flush();
    EXPECT_TRUE(std::isnan(store->getFloat("time")));
    EXPECT_EQ(storedInt("level"), 2);
    EXPECT_FALSE(PrefsCodec::decode(readText(file)).values.contains("time"));
    ASSERT_EQ(log.size(), 1u) << "the same skip is reported once";
    EXPECT_NE(log[0].find("time"), std::string::npos);
}

TEST(PrefStoreDefaultPath, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, and the path falls back to the folder
    // under HOME.
    const std::vector<Case> cases = {
        {"/data", "/data/tintmaze/prefs.json"},
        {nullptr, "/home/p/.local/share/tintmaze/prefs.json"},
        {"", "/home/p/.local/share/tintmaze/prefs.json"},
        {"relative", "/home/p/.local/share/tintmaze/prefs.json"},
    };
    const char* oldHome = getenv("HOME");
    const char* oldData = getenv("XDG_DATA_HOME");
    // Copied at once, because the pointers from getenv may go stale when setenv changes the
    // environment below.
    std::string savedHome = oldHome ? oldHome : "", savedData = oldData ? oldData : "";
    setenv("HOME", "/home/p", 1);
    for (const auto& c : cases) {
        if (c.dataHome)
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(PrefStore::defaultPath(), fs::path(c.expected)) << (c.dataHome ? c.dataHome : "unset");
    }
    // A variable that was unset is unset again and not left empty, since the whole test process
    // shares the environment.
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
    oldData ? setenv("XDG_DATA_HOME", savedData.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(PrefStoreInMemory, HoldsValuesAndNeverSaves) {
    auto store = PrefStore::inMemory();
    store->setInt("level", 5);
    store->setFloat("mins", 1.5f);
    store->tick(0.0);
    store->flush();
    EXPECT_FALSE(store->canSave());
    EXPECT_TRUE(store->path().empty());
    EXPECT_EQ(store->getInt("level"), 5);
    EXPECT_EQ(store->getFloat("mins"), 1.5f);
}

}  // namespace
}  // namespace tint::test

namespace tint::test {
namespace {

// The window's store writes on a thread of its own: a tick only hands over a copy, a flush waits for
// it and is on the disk when it returns, a failure is told once and retried, and a second copy
// still never writes.
TEST_F(PrefStoreTest, BackgroundWritesKeepEveryPromiseOfTheFrameWrites) {
    {
        auto store = openStore();
        store->writeInBackground();
        for (int i = 0; i < 20000; ++i) store->setInt("key" + std::to_string(i), i);
        store->tick(0.0);
        EXPECT_TRUE(store->hasUnsavedChanges()) << "until the write's outcome is taken";
        // Set after the tick took its copy, so the flush has to cover both the copy on its way and
        // this later change.
        store->setInt("level", 7);
        store->flush();
        EXPECT_EQ(storedInt("level"), 7);
        EXPECT_EQ(storedInt("key19999"), 19999);
        EXPECT_FALSE(store->hasUnsavedChanges());

        auto second = openStore();  // another copy running: never writes, in the background either
        second->writeInBackground();
        second->setInt("level", 99);
        second->tick(10.0);
        second->flush();
        EXPECT_EQ(storedInt("level"), 7);

        fs::remove(file);
        fs::create_directory(file);  // the next background write fails
        store->setInt("level", 8);
        store->tick(20.0);
        store->flush();
        store->tick(30.0);
        store->flush();
        ASSERT_EQ(log.size(), 2u) << "the second copy's notice and one failure";
        EXPECT_NE(log[1].find("Is a directory"), std::string::npos) << log[1];
        fs::remove(file);
        // The folder is out of the way, so this tick retries level 8. The 9 set next may miss that
        // copy, and the store's end must then write it.
        store->tick(40.0);
        store->setInt("level", 9);  // set while that write may be under way
    }  // a clean end saves
    EXPECT_EQ(storedInt("level"), 9);
    EXPECT_EQ(log.size(), 3u) << "recovery is reported";
}

}  // namespace
}  // namespace tint::test
