// The store reads, renames and replaces only a regular file of its own, whatever path it is given;
// values of the wrong kind and repeated keys are reported, and a disk that refuses writes loses nothing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "flow/Levels.h"
#include "platform/headless/HeadlessGame.h"
#include "prefs_fixture.h"

namespace tint::test {
namespace {

namespace fs = std::filesystem;
using PrefPaths = PrefsFolder;

// What lstat says of a path: type and inode, to show that nothing was renamed or replaced.
std::pair<mode_t, ino_t> identity(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return {0, 0};
    return {st.st_mode & S_IFMT, st.st_ino};
}

TEST_F(PrefPaths, WhatIsNoRegularFileOfItsOwnIsRefusedAndLeftUntouched) {
    const fs::path theirs = folder.string() + "-theirs.json";  // beside the data folder, not in it
    std::ofstream(theirs) << "{\"level\": 9}";
    struct Case {
        const char* name;
        std::function<bool()> make;  // false: cannot be made here (a device node needs the right)
        const char* why;
    };
    const Case cases[] = {
        {"folder", [&] { return fs::create_directory(file); }, "a folder"},
        {"pipe", [&] { return ::mkfifo(file.c_str(), 0600) == 0; }, "a pipe"},
        {"device", [&] { return ::mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }, "a device"},
        {"link to a device", [&] { return ::symlink("/dev/null", file.c_str()) == 0; }, "outside its folder"},
        {"link outside", [&] { return ::symlink(theirs.c_str(), file.c_str()) == 0; }, "outside its folder"},
        {"dangling link", [&] { return ::symlink("gone.json", file.c_str()) == 0; }, "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.make()) continue;
        auto before = identity(file);
        log.clear();
        {
            auto store = openStore();
            EXPECT_FALSE(store->canSave());
            EXPECT_TRUE(store->entries().empty());
            store->setInt("level", 3);
            store->flush();
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(file.string()), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(c.why), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("left untouched"), std::string::npos) << log[0];
        EXPECT_EQ(identity(file), before);
        EXPECT_TRUE(asideFiles().empty());
        EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
        fs::remove(file);
    }
    EXPECT_EQ(readText(theirs), "{\"level\": 9}");
    fs::remove(theirs);
}

// A link to a store in its own folder (a player who keeps versions of it side by side) is followed:
// the target is written in place, atomically, and the link stays a link.
TEST_F(PrefPaths, ALinkToARegularFileInItsFolderIsFollowed) {
    fs::create_directories(folder / "saves");
    fs::path target = folder / "saves" / "main.json";
    std::ofstream(target) << "{\"level\": 7}";
    fs::create_symlink("saves/main.json", file);
    {
        auto store = openStore();
        EXPECT_TRUE(store->canSave());
        EXPECT_EQ(store->getInt("level"), 7);
        store->setInt("level", 8);
        store->flush();
    }
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(readText(target), "{\n    \"level\": 8\n}\n");
    EXPECT_TRUE(fs::exists(folder / "saves" / "main.json.lock"));
}

TEST_F(PrefPaths, AWholeFloatReadsAsItsIntAndOtherMismatchesKeepTheDefaultAndACopy) {
    writeText("{\"level\": 5.0, \"lives\": 2.5, \"time\": 30}");
    auto store = openStore();
    EXPECT_EQ(store->getInt("level", 1), 5);
    EXPECT_EQ(store->getFloat("time", 0), 30.f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(store->getInt("lives", 3), 3);
    EXPECT_EQ(store->getInt("lives", 3), 3);
    ASSERT_EQ(log.size(), 1u) << "once a key";
    EXPECT_NE(log[0].find("\"lives\""), std::string::npos) << log[0];
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), "{\"level\": 5.0, \"lives\": 2.5, \"time\": 30}");
}

TEST_F(PrefPaths, TheGameReadsAStoredWholeFloatAsItsLevel) {
    for (auto [text, level] : {std::pair{"{\"level\": 5.0}", 5}, std::pair{"{\"level\": 5.5}", 1}}) {
        SCOPED_TRACE(text);
        writeText(text);
        HeadlessGame::Options options;
        options.prefsFile = file;
        HeadlessGame game(options);
        EXPECT_EQ(Levels::level, level);
    }
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u) << "the value that could not be used is kept";
    EXPECT_EQ(readText(aside[0]), "{\"level\": 5.5}");
}

TEST_F(PrefPaths, RepeatedKeysAreReportedAndTheOriginalKept) {
    const std::string content = "{\"level\": 4, \"level\": 6}";
    writeText(content);
    auto store = openStore();
    EXPECT_EQ(store->getInt("level"), 6);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"level\" appears more than once"), std::string::npos) << log[0];
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), content);
}

// Whatever sits under the temporary's name (a folder, a link, a pipe) never stops saving and is never
// followed: the name is cleared, or the write goes around it.
TEST_F(PrefPaths, AStaleTemporaryOfAnyKindIsClearedOrWrittenAroundAndSavingGoesOn) {
    const fs::path temp = folder / "prefs.json.tmp";
    const fs::path theirs = folder.parent_path() / (folder.filename().string() + "-theirs.json");
    std::ofstream(theirs) << "theirs";
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"empty folder", [&] { return fs::create_directory(temp); }},
        {"folder with a file", [&] { return fs::create_directory(temp) && bool(std::ofstream(temp / "x") << "x"); }},
        {"link outside", [&] { return ::symlink(theirs.c_str(), temp.c_str()) == 0; }},
        {"dangling link", [&] { return ::symlink("nowhere", temp.c_str()) == 0; }},
        {"pipe", [&] { return ::mkfifo(temp.c_str(), 0600) == 0; }},
    };
    int level = 0;
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(make());
        log.clear();
        {
            auto store = openStore();
            store->setInt("level", ++level);
            store->flush();
        }
        EXPECT_TRUE(log.empty()) << (log.empty() ? "" : log[0]);
        EXPECT_EQ(storedInt("level"), level);
        EXPECT_EQ(readText(theirs), "theirs");
        if (fs::is_directory(fs::symlink_status(temp))) {
            EXPECT_EQ(readText(temp / "x"), "x") << "left as it was";
        }
        fs::remove_all(temp);
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find("prefs.json.tmp"), std::string::npos) << entry.path();
    }
    fs::remove(theirs);
}

// A file-size limit makes the kernel fail the write itself, as a full disk would.
TEST_F(PrefPaths, AFullDiskKeepsTheOldFileAndLogsOnce) {
    writeText("{\"level\": 2}");
    auto store = openStore();
    for (int i = 0; i < 20; ++i) store->setInt("key" + std::to_string(i), i);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    store->flush();
    store->tick(5.0);
    store->flush();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_EQ(readText(file), "{\"level\": 2}");
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("File too large"), std::string::npos) << log[0];
    store->flush();
    EXPECT_EQ(storedInt("key19"), 19) << "saved once the disk takes writes again";
}

}  // namespace
}  // namespace tint::test
