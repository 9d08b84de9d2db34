/*
 * Keeps the numbered list of scenes, optional lanes that replace part of it, and one pending
 * request to load a scene. loadBuildList fills scenes and lanes from JSON, expanding series into
 * entries. A load call only records a request; takeRequest hands it over once, and resolve turns
 * it into an entry. Lookups consult the lane named by laneSelector_ before the plain list. The
 * pointers they return point into the stored vectors, so adding scenes or lanes can invalidate
 * them.
 */
#include "platform/scene/BuildList.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneParser.h"

namespace tint {

using nlohmann::json;

namespace {
BuildList::Entry readEntry(const json& v, const std::string& file, const std::string& where, int index) {
    if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("file") ||
        !v["file"].is_string())
        throw SceneError(file + ": " + where + ": each scene needs a \"name\" and a \"file\"");
    return {index, v["name"].get<std::string>(), v["file"].get<std::string>()};
}
}  // namespace

namespace {
// "levels/classic/{n:03}.level" with n = 7 gives "levels/classic/007.level"; "{n}" gives "7".
std::string expand(const std::string& pattern, int n) {
    std::string out = pattern;
    for (auto [token, width] : {std::pair{"{n:03}", 3}, std::pair{"{n:02}", 2}, std::pair{"{n}", 0}}) {
        std::string number = std::to_string(n);
        // A number wider than the pad is kept whole: 1234 in "{n:03}" gives "1234".
        if (static_cast<int>(number.size()) < width) number.insert(0, width - number.size(), '0');
        for (auto at = out.find(token); at != std::string::npos; at = out.find(token))
            out.replace(at, std::string(token).size(), number);
    }
    return out;
}
}  // namespace

// A series of numbered scenes: {"series": {"first": 9, "count": 160, "name": "Level {n}",
// "file": "levels/classic/{n:03}.level"}}. Numbers whose file does not exist yet are left out.
void BuildList::addSeries(const json& s, const std::filesystem::path& root, const std::string& file) {
    if (!s.is_object() || !s.contains("first") || !s["first"].is_number_integer() || !s.contains("count") ||
        !s["count"].is_number_integer() || !s.contains("name") || !s["name"].is_string() ||
        !s.contains("file") || !s["file"].is_string())
        throw SceneError(file + ": a series needs \"first\", \"count\", \"name\" and \"file\"");
    int first = s["first"].get<int>();
    // n counts from 1 while indices count from "first": with first 9 and count 160 they run from 9
    // to 168.
    for (int n = 1; n <= s["count"].get<int>(); ++n) {
        Entry e{first + n - 1, expand(s["name"].get<std::string>(), n),
                expand(s["file"].get<std::string>(), n)};
        std::error_code ec;
        // The error_code overload makes a path that cannot be checked count as absent instead of
        // throwing. An index already found is left alone, where addScene by itself would replace
        // the entry.
        if (std::filesystem::is_regular_file(root / e.file, ec) && !byIndex(e.index)) addScene(std::move(e));
    }
}

void BuildList::loadBuildList(const std::filesystem::path& path) {
    json doc = SceneParser::readJsonFile(path);
    std::string file = path.string();
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        throw SceneError(file + ": the build list needs a \"scenes\" array");
    int i = 0;
    for (auto& s : doc["scenes"]) {
        // Counts from 0 and includes series, so it is the position in the array, not a scene
        // index.
        std::string where = "scene entry " + std::to_string(i++);
        if (s.is_object() && s.contains("series")) {
            addSeries(s["series"], path.parent_path(), file);
            continue;
        }
        if (!s.is_object() || !s.contains("index") || !s["index"].is_number_integer())
            throw SceneError(file + ": " + where + ": \"index\" must be a whole number");
        int index = s["index"].get<int>();
        // Checked here because addScene would replace the earlier entry without complaint.
        if (byIndex(index))
            throw SceneError(file + ": " + where + ": index " + std::to_string(index) + " twice");
        addScene(readEntry(s, file, where, index));
    }
    if (!doc.contains("lanes")) return;
    if (!doc["lanes"].is_array()) throw SceneError(file + ": \"lanes\" must be an array");
    for (auto& l : doc["lanes"]) {
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string() || !l.contains("first") ||
            !l["first"].is_number_integer() || !l.contains("scenes") || !l["scenes"].is_array())
            throw SceneError(file + ": each lane needs \"name\", \"first\" and \"scenes\"");
        Lane lane{l["name"].get<std::string>(), l["first"].get<int>(), {}};
        for (auto& s : l["scenes"]) {
            if (s.is_object() && s.contains("series")) {
                // addSeries writes to the scenes_ of the list it is called on, so a temporary list
                // keeps the lane's scenes out of the main one.
                BuildList inner;
                inner.addSeries(s["series"], path.parent_path(), file);
                for (auto& e : inner.scenes_) lane.scenes.push_back(e);
                continue;
            }
            // A lane with first 9 that already holds two scenes gives the next one index 11.
            int index = lane.firstIndex + static_cast<int>(lane.scenes.size());
            lane.scenes.push_back(
                readEntry(s, file, "lane " + lane.name + " scene " + std::to_string(index), index));
        }
        addLane(std::move(lane));
    }
}

// A scene added at an index the list already has takes its place (tests put fixtures there).
void BuildList::addScene(Entry e) {
    for (auto& existing : scenes_)
        if (existing.index == e.index) {
            existing = std::move(e);
            return;
        }
    scenes_.push_back(std::move(e));
}
void BuildList::addLane(Lane lane) {
    lanes_.push_back(std::move(lane));
}

void BuildList::load(int index) {
    // There is room for one request, so a later load call replaces one not yet taken.
    request_ = Request{index, {}, {}};
}
void BuildList::load(const std::string& name) {
    request_ = Request{std::nullopt, name, {}};
}
void BuildList::loadFile(const std::filesystem::path& file, std::string name) {
    request_ = Request{std::nullopt, name.empty() ? file.stem().string() : std::move(name), file};
}

std::optional<BuildList::Request> BuildList::takeRequest() {
    auto r = std::move(request_);
    // Moving from an optional leaves it engaged, so without the reset a request would still appear
    // to be pending.
    request_.reset();
    return r;
}

const BuildList::Lane* BuildList::laneInForce() const {
    if (!laneSelector_) return nullptr;
    // Asked at every lookup, so the lane can change between calls; a name no lane has falls back
    // to the plain list.
    std::string name = laneSelector_();
    for (auto& l : lanes_)
        if (l.name == name) return &l;
    return nullptr;
}

const BuildList::Entry* BuildList::byIndex(int index) const {
    // A lane takes over every index from firstIndex up, with no fallback past its end. With
    // firstIndex 9 and three scenes, 8 is looked up in scenes_, 11 is the lane's last scene and 12
    // finds nothing.
    if (const Lane* lane = laneInForce(); lane && index >= lane->firstIndex) {
        std::size_t i = static_cast<std::size_t>(index - lane->firstIndex);
        return i < lane->scenes.size() ? &lane->scenes[i] : nullptr;
    }
    for (auto& e : scenes_)
        if (e.index == index) return &e;
    return nullptr;
}

const BuildList::Entry* BuildList::byName(const std::string& name) const {
    // The lane in force wins, then the plain list, then the lanes in stored order, so what a
    // shared name finds can depend on the selector.
    if (const Lane* lane = laneInForce())
        for (auto& e : lane->scenes)
            if (e.name == name) return &e;
    for (auto& e : scenes_)
        if (e.name == name) return &e;
    for (auto& l : lanes_)
        for (auto& e : l.scenes)
            if (e.name == name) return &e;
    return nullptr;
}

std::optional<BuildList::Entry> BuildList::resolve(const Request& r) const {
    // Index -1 marks an entry that came straight from a file.
    if (!r.file.empty()) return Entry{-1, r.name, r.file};
    if (r.index) {
        if (const Entry* e = byIndex(*r.index)) return *e;
        Log::error("there is no scene with index " + std::to_string(*r.index) + " in the build list");
        return std::nullopt;
    }
    // byName searches only the list and the lanes, so a request naming the active scene that came
    // from a file is answered from active_.
    if (r.name == active_.name && active_.index < 0 && !active_.file.empty()) return active_;
    if (const Entry* e = byName(r.name)) return *e;
    Log::error("there is no scene named '" + r.name + "' in the build list");
    return std::nullopt;
}

}  // namespace tint
