// The build keeps the layers apart: only platform/ knows SDL or Box2D.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = TINT_SOURCE_DIR;

bool isOurSource(const fs::path& p) {
    auto ext = p.extension();
    return ext == ".cpp" || ext == ".h";
}

bool insidePlatform(const fs::path& p) {
    auto rel = fs::relative(p, kSource);
    return !rel.empty() && *rel.begin() == "platform";
}

bool skipped(const fs::path& dir) {
    auto name = dir.filename().string();
    return name.rfind("build", 0) == 0 || name.rfind(".", 0) == 0;
}

TEST(Layering, OnlyPlatformIncludesSdlOrBox2d) {
    const std::regex library(R"(^\s*#\s*include\s*[<"](SDL[A-Za-z0-9_]*\.h|box2d/[^>"]+)[>"])");
    std::vector<std::string> offenders;
    for (auto it = fs::recursive_directory_iterator(kSource); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->is_directory() && (skipped(it->path()) || insidePlatform(it->path()))) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !isOurSource(it->path())) continue;
        std::ifstream in(it->path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (std::regex_search(line, library))
                offenders.push_back(fs::relative(it->path(), kSource).string() + ":" + std::to_string(n));
    }
    EXPECT_TRUE(offenders.empty()) << "SDL or Box2D included outside platform/: " << offenders.front();
}

// The preference store has one writer: state/ (and the store itself). Rules change the game state
// and tell tint::StateChanges; a write anywhere else would decide on its own what is stored.
TEST(Layering, OnlyStateWritesTheStore) {
    const std::regex write(R"((prefs(\(\))?|PrefStore&?\s*\w*)\s*(\.|->)\s*(setInt|setFloat|remove|flush)\s*\()");
    std::vector<std::string> offenders;
    for (const char* folder : {"player", "objects", "monsters", "flow", "skins", "ads", "settings", "levels"})
        for (auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            if (!entry.is_regular_file() || !isOurSource(entry.path())) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, write))
                    offenders.push_back(fs::relative(entry.path(), kSource).string() + ":" + std::to_string(n));
        }
    EXPECT_TRUE(offenders.empty()) << "the store written outside state/: " << offenders.front();
}

// The compile commands of everything outside platform/ carry no SDL include folder, so an include
// added there would not even compile.
TEST(Layering, GameCodeIsCompiledWithoutSdl) {
    std::ifstream in(fs::path(TINT_BINARY_DIR) / "compile_commands.json");
    ASSERT_TRUE(in) << "no compile_commands.json in " << TINT_BINARY_DIR;
    auto commands = nlohmann::json::parse(in);
    int checked = 0;
    for (auto& entry : commands) {
        fs::path file = entry.at("file").get<std::string>();
        const std::string command = entry.at("command").get<std::string>();
        bool backendTests = command.find("tint_sdl_tests.dir") != std::string::npos;
        if (backendTests || insidePlatform(file) || fs::relative(file, kSource).string().rfind("..", 0) == 0)
            continue;
        ++checked;
        EXPECT_EQ(command.find("SDL2"), std::string::npos) << file;
    }
    EXPECT_GT(checked, 50);
}

}  // namespace
