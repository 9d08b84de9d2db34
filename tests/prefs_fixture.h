#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefsCodec.h"
#include "tests/TempFolder.h"

namespace tint::test {

// A fresh folder per test with a prefs file path in it, and a logger that records what the store says.
class PrefsFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        file = folder / "prefs.json";
    }

    std::unique_ptr<PrefStore> openStore() {
        return PrefStore::open(file, [this](const std::string& line) { log.push_back(line); });
    }

    static std::string readText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // What the file holds now, read without opening a store (which would contend for the lock).
    int storedInt(const std::string& key) const {
        PrefMap values = PrefsCodec::decode(readText(file)).values;
        auto it = values.find(key);
        return it == values.end() || it->second.kind != PrefKind::Int ? -1 : it->second.intValue;
    }
    void writeText(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    std::vector<std::filesystem::path> asideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("prefs.json.corrupt-"))
                found.push_back(entry.path());
        return found;
    }

    TempFolder temp{"tint-prefs"};
    std::filesystem::path folder = temp.path();
    std::filesystem::path file;
    std::vector<std::string> log;
};

}  // namespace tint::test
