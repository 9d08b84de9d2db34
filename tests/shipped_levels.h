#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

// The shipped level files, found on disk so that a new level is tested without being listed.
inline const std::filesystem::path kLevels = std::filesystem::path(TINT_SOURCE_ASSETS) / "levels";

// Every .level below kLevels, as "series/NNN.level", sorted.
inline std::vector<std::string> shippedLevels() {
    std::vector<std::string> found;
    for (auto& entry : std::filesystem::recursive_directory_iterator(kLevels))
        if (entry.is_regular_file() && entry.path().extension() == ".level")
            found.push_back(entry.path().lexically_relative(kLevels).generic_string());
    std::sort(found.begin(), found.end());
    return found;
}

// "classic/001.level" as a test name: classic_001.
inline std::string levelTestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.size() - 6);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}
