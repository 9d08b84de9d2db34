#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tint {

// The build list: scene index -> scene file, with a second lane that takes over a range of indices
// while a mode says so (missions). Loads are requests; the world carries them out after the frame.
class BuildList {
  public:
    // The highest scene index there can be; the build list and --scene keep within it.
    static constexpr int kMaxIndex = 100000;

    struct Entry {
        int index = -1;
        std::string name;
        std::filesystem::path file;  // relative to the assets folder
    };
    struct Lane {
        std::string name;
        int firstIndex = 0;
        std::vector<Entry> scenes;  // each with its own index: a series skips the files not there
    };

    // Throws SceneError naming the file and the entry when the list is malformed.
    void loadBuildList(const std::filesystem::path& file);
    void addScene(Entry e);  // replaces the entry of the same index, if any
    void addLane(Lane lane);
    // Names the lane in force; "" for the main list. Asked when a load is carried out.
    void setLaneSelector(std::function<std::string()> selector) { laneSelector_ = std::move(selector); }

    void load(int index);
    void load(const std::string& name);
    // Tests and tools: a scene file outside the build list.
    void loadFile(const std::filesystem::path& file, std::string name = {});

    int activeIndex() const { return active_.index; }
    const std::string& activeName() const { return active_.name; }
    // The file the active scene came from (for a build-list scene, relative to the assets folder).
    const std::filesystem::path& activeFile() const { return active_.file; }
    const std::vector<Entry>& scenes() const { return scenes_; }
    const std::vector<Lane>& lanes() const { return lanes_; }
    // Indices the main list declares twice (a series' range reaching into another's or onto a
    // scene's): one each, naming both. The first declared keeps the index; --check refuses them.
    const std::vector<std::string>& overlaps() const { return overlaps_; }

    // The world's side.
    struct Request {
        std::optional<int> index;
        std::string name;
        std::filesystem::path file;
    };
    std::optional<Request> takeRequest();
    bool loadRequested() const { return request_.has_value(); }
    // Resolves a request against the lane in force; logs and returns none when there is no such scene.
    std::optional<Entry> resolve(const Request& r) const;
    void setActive(Entry e) { active_ = std::move(e); }

  private:
    void addSeries(const nlohmann::json& series, const std::filesystem::path& root, const std::string& file);
    const Entry* byIndex(int index) const;
    const Entry* byName(const std::string& name) const;
    const Lane* laneInForce() const;

    struct Range {
        int first, last;
        std::string what;
    };
    void declare(Range range, const std::string& file);

    std::vector<Entry> scenes_;
    std::vector<Range> declared_;
    std::vector<std::string> overlaps_;
    std::vector<Lane> lanes_;
    std::function<std::string()> laneSelector_;
    std::optional<Request> request_;
    Entry active_;
};

}  // namespace tint
