#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace tint {
class Assets;
}

// A compact level file (docs/levels.md) turned into a scene document: the level template scene's
// objects plus the grid, legend, paths and objects of the file, built from object templates.
// Every problem throws tint::SceneError "FILE:LINE:COLUMN: problem".
class LevelFile {
  public:
    LevelFile(std::filesystem::path file, const tint::Assets& assets);

    nlohmann::json expand();
    static nlohmann::json expand(const std::filesystem::path& file, const tint::Assets& assets);

    // The component that carries a path's points.
    static constexpr const char* kPathComponent = "MovementPath";
    static constexpr const char* kPathPoints = "points";
    static constexpr const char* kPathType = "PathType";
    // The follower's setting that names a path of the file.
    static constexpr const char* kFollowerPath = "FollowPath.MyPath";

    // A word of a line (quoted text and bracketed groups kept whole) and where it starts.
    struct Token {
        std::string text;
        std::size_t column = 0;  // 0-based offset in the line
    };

  private:
    struct Line {
        int number = 0;
        std::string text;
    };
    struct Placement {
        std::string templ;
        nlohmann::json object;  // name, tag, rotation, scale, set
        bool runs = false;      // wall runs merged into one object per row
        int line = 0;
    };

    void read();
    void readSection(const std::string& section, const Line& line);
    void readLevelKey(const Line& line);
    void readGoal(const Line& line, const std::vector<Token>& values, std::size_t at);
    void readLegend(const Line& line);
    void readPath(const Line& line);
    void readObject(const Line& line);
    Placement readPlacement(const Line& line, std::size_t from, const std::string& what);
    void applySetting(Placement& p, const std::string& token, const Line& line, std::size_t column);
    nlohmann::json readValue(const std::string& key, const std::string& value, const Line& line,
                             std::size_t valueColumn) const;
    void checkTemplate(const std::string& name, const Line& line, std::size_t column);
    void checkField(const std::string& key, const nlohmann::json& value, const Line& line, std::size_t column,
                    std::size_t valueColumn);

    void checkGridSections() const;
    void checkWholeCell(double c, double r, const Line& line, std::size_t column) const;
    void checkInField(double x, double y, const Line& line, std::size_t column) const;
    void checkPathReferences() const;
    void checkLegendUsed() const;
    void checkGoal(const nlohmann::json& objects) const;
    std::string templateTag(const std::string& name) const;

    nlohmann::json baseObjects();
    void addGrid(nlohmann::json& objects);
    void addRun(nlohmann::json& objects, const Placement& p, double x, double y, int length);
    std::string defaultBase() const;

    [[noreturn]] void fail(int line, std::size_t column, const std::string& problem) const;

    std::filesystem::path file_;
    const tint::Assets& assets_;
    std::string base_;
    int baseLine_ = 0;
    struct GridSection {
        int line = 0;
        std::size_t firstRow = 0;  // into grid_
        std::size_t column = 0;
    };
    std::vector<GridSection> gridSections_;
    bool hasGoal_ = false;
    int goalKind_ = 0, goalCount_ = 0, goalLine_ = 0;
    std::size_t goalCountColumn_ = 0;
    std::map<std::string, int> levelKeyLines_;
    std::vector<Line> grid_;
    std::map<char, Placement> legend_;
    std::map<char, int> legendLine_;
    std::map<char, std::size_t> legendColumn_;
    std::vector<nlohmann::json> paths_;
    std::unordered_map<std::string, int> pathLines_;  // a set, so that thousands of paths stay quick
    struct Reference {
        std::string name;
        int line = 0;
        std::size_t column = 0;
    };
    std::vector<Reference> pathReferences_;  // followers' paths, checked once every path is read
    std::vector<nlohmann::json> objects_;
    struct CellPosition {
        std::size_t index;  // into objects_
        int line = 0;
        std::size_t column = 0;
    };
    std::vector<CellPosition> objectCells_;  // "at cell": turned into world units with the grid
    mutable std::unordered_map<std::string, std::string> templateTags_;
};
