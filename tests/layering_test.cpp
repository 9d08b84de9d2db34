// The build keeps the layers apart: only platform/ knows SDL or Box2D, the store has one writer,
// and every #include between folders points down the table of layers (docs/architecture.md).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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

// Looks at the first folder below the source root, so platform/x/y.cpp counts but
// tests/platform/y.cpp does not.
bool insidePlatform(const fs::path& p) {
    auto rel = fs::relative(p, kSource);
    return !rel.empty() && *rel.begin() == "platform";
}

// rfind from position 0 is a prefix test: build, build-debug and .git are all left out.
bool skipped(const fs::path& dir) {
    auto name = dir.filename().string();
    return name.rfind("build", 0) == 0 || name.rfind(".", 0) == 0;
}

TEST(Layering, OnlyPlatformIncludesSdlOrBox2d) {
    // Matches includes of SDL.h, SDL_image.h or box2d/box2d.h, with blanks round the # allowed.
    // Anchored at the line's start, it passes over an include commented out with two slashes.
    const std::regex library(R"(^\s*#\s*include\s*[<"](SDL[A-Za-z0-9_]*\.h|box2d/[^>"]+)[>"])");
    std::vector<std::string> offenders;
    for (auto it = fs::recursive_directory_iterator(kSource); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->is_directory() && (skipped(it->path()) || insidePlatform(it->path()))) {
            // Keeps the iterator from descending into this folder; continue alone would still
            // visit the files in it.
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
    // front() is evaluated only when the check fails, and then the list has an entry.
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

// Game code looks objects up by the named tags of levels/Tags.h, never by a bare string, so a tag is
// spelled in one place (scene and template files carry the same strings).
TEST(Layering, GameCodeLooksUpTagsByName) {
    const std::regex bare(R"re(\b(hasTag|firstTagged|allTagged)\s*\(\s*")re");
    std::vector<std::string> offenders;
    for (const char* folder : {"levels", "monsters", "settings", "ads", "flow", "objects", "player", "skins",
                               "state", "solver", "app"})
        for (auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            if (!entry.is_regular_file() || !isOurSource(entry.path())) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, bare))
                    offenders.push_back(fs::relative(entry.path(), kSource).string() + ":" + std::to_string(n));
        }
    for (const auto& s : offenders) ADD_FAILURE() << s << ": a bare tag string; use a Tag:: constant";
}

// The folders in layers, lowest first. A file may include its own folder and any folder of a lower
// layer; platform/ never reaches the game. Folders of one layer do not include each other.
const std::vector<std::vector<std::string>> kLayers = {
    {"platform/compat"},
    {"platform/prefs"},
    {"platform/core"},
    {"platform/scene"},
    {"platform/view"},
    {"platform/ui"},
    {"platform/physics", "platform/audio", "platform/ads"},
    {"platform/headless"},
    {"platform/sdl", "platform/web"},
    {"levels"},
    {"monsters"},
    {"settings"},
    {"skins"},
    {"ads"},
    {"flow"},
    {"objects"},
    {"player"},
    {"state"},
    {"solver"},
    {"app"},
};

// The folder a source path belongs to: "platform/core", "flow", ...; "" for tests, tools and the rest.
std::string folderOf(const std::string& path) {
    auto slash = path.find('/');
    if (slash == std::string::npos) return "";
    std::string top = path.substr(0, slash);
    if (top != "platform") return top;
    auto next = path.find('/', slash + 1);
    return next == std::string::npos ? "" : path.substr(0, next);
}

std::map<std::string, int> layerRanks() {
    std::map<std::string, int> rank;
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        for (const std::string& folder : kLayers[i]) rank[folder] = static_cast<int>(i);
    return rank;
}

bool testOrTool(const fs::path& rel) {
    for (const auto& part : rel)
        if (part == "tests" || part == "tools") return true;
    return false;
}

TEST(Layering, EveryIncludeBetweenFoldersPointsDownTheLayers) {
    const auto rank = layerRanks();
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> upward, unknown;
    for (auto it = fs::recursive_directory_iterator(kSource); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && skipped(it->path())) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !isOurSource(it->path())) continue;
        const fs::path rel = fs::relative(it->path(), kSource);
        const std::string from = folderOf(rel.generic_string());
        if (testOrTool(rel) || !rank.count(from)) {
            if (!from.empty() && !testOrTool(rel) && from != "tests" && from != "bench" && from != "fuzz")
                unknown.push_back(rel.generic_string());
            continue;
        }
        std::ifstream in(it->path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string header = m[1];
            const std::string to = folderOf(header);
            if (to.empty() || to == from || !fs::exists(kSource / header)) continue;
            if (!rank.count(to)) {
                unknown.push_back(rel.generic_string() + " includes " + header);
                continue;
            }
            if (rank.at(to) >= rank.at(from)) upward.push_back(rel.generic_string() + " includes " + header);
        }
    }
    for (const auto& s : upward) ADD_FAILURE() << s << ": it points up the layers";
    for (const auto& s : unknown) ADD_FAILURE() << s << ": a folder missing from the layer table";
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
        // A relative path starting with two dots lies outside the source root, so it is no game
        // code.
        if (backendTests || insidePlatform(file) || fs::relative(file, kSource).string().rfind("..", 0) == 0)
            continue;
        ++checked;
        EXPECT_EQ(command.find("SDL2"), std::string::npos) << file;
    }
    // Without a lower bound the test would pass even if the filters above had skipped every entry.
    EXPECT_GT(checked, 50);
}

}  // namespace
