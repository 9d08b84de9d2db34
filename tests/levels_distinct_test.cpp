#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Every hand-made level has a grid of its own: no two are equal, nor a mirror or a turn of another.
namespace {
using Grid = std::vector<std::string>;

// The [grid] rows of a level file, padded to one width; blanks are floor, like '.'.
Grid gridOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    Grid rows;
    bool inGrid = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inGrid = line.rfind("[grid]", 0) == 0;
            continue;
        }
        if (!inGrid || line.find_first_not_of(' ') == std::string::npos) continue;
        std::replace(line.begin(), line.end(), ' ', '.');
        rows.push_back(line);
    }
    std::size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    for (auto& r : rows) r.resize(width, '.');
    return rows;
}

Grid turned(const Grid& g) {  // a quarter turn clockwise
    if (g.empty()) return g;
    Grid out(g[0].size(), std::string(g.size(), '.'));
    for (std::size_t r = 0; r < g.size(); ++r)
        for (std::size_t c = 0; c < g[r].size(); ++c) out[c][g.size() - 1 - r] = g[r][c];
    return out;
}

Grid mirrored(Grid g) {
    for (auto& r : g) std::reverse(r.begin(), r.end());
    return g;
}

// The smallest of the eight mirrors and turns: equal keys mean equal grids up to symmetry.
Grid canonical(const Grid& g) {
    Grid best = g, t = g;
    for (int i = 0; i < 4; ++i) {
        best = std::min({best, t, mirrored(t)});
        t = turned(t);
    }
    return best;
}

std::vector<std::filesystem::path> levelFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::string(TINT_SOURCE_ASSETS) + "/levels"))
        if (e.is_regular_file() && e.path().extension() == ".level") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}
}  // namespace

TEST(LevelsDistinct, SymmetryKeyMatchesMirrorsAndTurnsOnly) {
    const Grid g = {"#P.", "..E"};
    EXPECT_EQ(canonical(g), canonical(mirrored(g)));
    EXPECT_EQ(canonical(g), canonical(turned(turned(turned(g)))));
    EXPECT_EQ(canonical(g), canonical(mirrored(turned(g))));
    EXPECT_NE(canonical(g), canonical(Grid{"#.P", "..E"}));
}

TEST(LevelsDistinct, NoTwoLevelGridsAreEqualUpToMirrorAndRotation) {
    auto files = levelFiles();
    ASSERT_FALSE(files.empty());
    std::map<Grid, std::filesystem::path> seen;
    for (const auto& file : files) {
        Grid g = gridOf(file);
        EXPECT_FALSE(g.empty()) << file << " has no grid";
        auto [at, fresh] = seen.emplace(canonical(g), file);
        EXPECT_TRUE(fresh) << file << " repeats the grid of " << at->second << " (up to mirror and rotation)";
    }
}
