/*
 * Reads the build list into scenes and lanes, and turns load requests into entries.
 * loadBuildList() fills the main list first, then the lanes; malformed data throws SceneError,
 * while overlapping ranges are only logged and kept in overlaps_. At play time load() and
 * loadFile() store a single pending request, takeRequest() hands it over, and resolve() looks it
 * up. The lane selector is asked at each lookup, so the same request can give another scene once
 * the mode changes.
 */
#include "platform/core/BuildList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/DataFile.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"

namespace tint {

using nlohmann::json;

namespace {
// An index from the list, checked before it is turned into an int or counted up to.
long long indexIn(const json& v, long long lo, long long hi, const std::string& file,
                  const std::string& what) {
    // Values above 2^62 are refused while still unsigned, so the conversions to long long cannot
    // wrap to a negative number. Both bounds are inclusive.
    if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<unsigned long long>() > 1ull << 62) ||
        v.get<long long>() < lo || v.get<long long>() > hi)
        throw SceneError(file + ": " + what + " must be a whole number from " + std::to_string(lo) + " to " +
                         std::to_string(hi) + ", not " + JsonText::brief(v));
    return v.get<long long>();
}

BuildList::Entry readEntry(const json& v, const std::string& file, const std::string& where, int index) {
    // contains() has to come before each lookup: operator[] on a const json requires the key to
    // exist.
    if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("file") ||
        !v["file"].is_string())
        throw SceneError(file + ": " + where + ": each scene needs a \"name\" and a \"file\"");
    return {index, v["name"].get<std::string>(), v["file"].get<std::string>()};
}
}  // namespace

namespace {
constexpr std::size_t kMaxPattern = 4096;

// "levels/classic/{n:03}.level" with n = 7 gives "levels/classic/007.level"; "{n}" gives "7".
std::string expand(const std::string& pattern, int n) {
    std::string out = pattern;
    for (auto [token, width] : {std::pair{"{n:03}", 3}, std::pair{"{n:02}", 2}, std::pair{"{n}", 0}}) {
        std::string number = std::to_string(n);
        // Width is a minimum: with "{n:03}", 7 becomes "007" but 1000 stays "1000". Width 0 never
        // pads.
        if (static_cast<int>(number.size()) < width) number.insert(0, width - number.size(), '0');
        // Searching again from the start ends, because each replacement takes a pair of braces out
        // and digits bring none in.
        for (auto at = out.find(token); at != std::string::npos; at = out.find(token))
            out.replace(at, std::string(token).size(), number);
    }
    return out;
}
}  // namespace

// A series of numbered scenes: {"series": {"first": 9, "count": 160, "name": "Level {n}",
// "file": "levels/classic/{n:03}.level"}}. Numbers whose file does not exist yet are left out.
void BuildList::addSeries(const json& s, const std::filesystem::path& root, const std::string& file) {
    if (!s.is_object() || !s.contains("first") || !s.contains("count") || !s.contains("name") ||
        !s["name"].is_string() || !s.contains("file") || !s["file"].is_string())
        throw SceneError(file + ": a series needs \"first\", \"count\", \"name\" and \"file\"");
    // Every number of the series must be an index that can exist, so the count is bounded too.
    int first = static_cast<int>(indexIn(s["first"], 0, kMaxIndex, file, "a series' \"first\""));
    // The bound shrinks as first grows: with first 99990 at most 11 numbers fit, the last being
    // index 100000. This also keeps the int sums below from overflowing.
    int count = static_cast<int>(indexIn(s["count"], 0, kMaxIndex - first + 1, file, "a series' \"count\""));
    // Each number expands both patterns; no real name or path is this long.
    for (const char* key : {"name", "file"})
        if (s[key].get_ref<const std::string&>().size() > kMaxPattern)
            throw SceneError(file + ": a series' \"" + key + "\" is longer than " +
                             std::to_string(kMaxPattern) + " characters");
    // The whole range is declared, including numbers whose file is missing, so a clash shows
    // before those files exist. An empty series claims nothing; its last index would fall below
    // its first.
    if (count > 0)
        declare({first, first + count - 1, "the series \"" + s["name"].get<std::string>() + "\""}, file);
    for (int n = 1; n <= count; ++n) {
        // n counts from 1 whatever the first index is: with first 9, index 9 is "Level 1" and
        // index 10 is "Level 2".
        Entry e{first + n - 1, expand(s["name"].get<std::string>(), n),
                expand(s["file"].get<std::string>(), n)};
        // With the error code a failed file check does not throw and simply counts as no file. An
        // index already taken keeps its earlier entry.
        std::error_code ec;
        if (std::filesystem::is_regular_file(root / e.file, ec) && !byIndex(e.index)) addScene(std::move(e));
    }
}

void BuildList::loadBuildList(const std::filesystem::path& path) {
    json doc = DataFile::readJson(path);
    std::string file = path.string();
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        throw SceneError(file + ": the build list needs a \"scenes\" array");
    int i = 0;
    for (auto& s : doc["scenes"]) {
        // Series count as entries too, so the number in a message is the position in the array,
        // from 0.
        std::string where = "scene entry " + std::to_string(i++);
        if (s.is_object() && s.contains("series")) {
            addSeries(s["series"], path.parent_path(), file);
            continue;
        }
        if (!s.is_object() || !s.contains("index"))
            throw SceneError(file + ": " + where + ": \"index\" must be a whole number");
        int index = static_cast<int>(indexIn(s["index"], 0, kMaxIndex, file, where + ": \"index\""));
        // A single scene on a filled index is an error, unlike a series, which skips it. An index
        // that a series only declared, its file missing, passes here and is reported by declare().
        if (byIndex(index))
            throw SceneError(file + ": " + where + ": index " + std::to_string(index) + " twice");
        Entry e = readEntry(s, file, where, index);
        declare({index, index, "the scene \"" + e.name + "\""}, file);
        addScene(std::move(e));
    }
    if (!doc.contains("lanes")) return;
    if (!doc["lanes"].is_array()) throw SceneError(file + ": \"lanes\" must be an array");
    for (auto& l : doc["lanes"]) {
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string() || !l.contains("first") ||
            !l.contains("scenes") || !l["scenes"].is_array())
            throw SceneError(file + ": each lane needs \"name\", \"first\" and \"scenes\"");
        Lane lane{l["name"].get<std::string>(),
                  static_cast<int>(indexIn(l["first"], 0, kMaxIndex, file, "a lane's \"first\"")),
                  {}};
        for (auto& s : l["scenes"]) {
            if (s.is_object() && s.contains("series")) {
                // A separate list expands the series, so lane indices are neither compared with
                // the main list's declared ranges nor dropped because a main scene holds them. The
                // entries keep the indices from the series' own "first".
                BuildList inner;
                inner.addSeries(s["series"], path.parent_path(), file);
                for (auto& e : inner.scenes_) lane.scenes.push_back(e);
                continue;
            }
            // A plain lane scene gets its index from its place: in a lane with first 50 that
            // already holds two entries, the next is 52.
            int index = lane.firstIndex + static_cast<int>(lane.scenes.size());
            if (index > kMaxIndex)
                throw SceneError(file + ": lane " + lane.name + " runs past index " +
                                 std::to_string(kMaxIndex));
            lane.scenes.push_back(
                readEntry(s, file, "lane " + lane.name + " scene " + std::to_string(index), index));
        }
        addLane(std::move(lane));
    }
}

void BuildList::declare(Range range, const std::string& file) {
    for (const Range& other : declared_) {
        // Both ends are inclusive, so 9 to 168 and 160 to 200 meet, and the shared part is 160 to
        // 168.
        if (range.last < other.first || other.last < range.first) continue;
        int shared = std::max(range.first, other.first), to = std::min(range.last, other.last);
        std::string indices = std::to_string(shared) + (to > shared ? " to " + std::to_string(to) : "");
        overlaps_.push_back(file + ": " + other.what + " (" + std::to_string(other.first) + " to " +
                            std::to_string(other.last) + ") and " + range.what + " (" +
                            std::to_string(range.first) + " to " + std::to_string(range.last) +
                            ") both claim index " + indices);
        Log::warning(overlaps_.back());
    }
    // Recorded even after an overlap, so later ranges are compared with this one too.
    declared_.push_back(std::move(range));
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
    // There is one slot: a later request replaces one not yet taken.
    request_ = Request{index, {}, {}};
}
void BuildList::load(const std::string& name) {
    request_ = Request{std::nullopt, name, {}};
}
void BuildList::loadFile(const std::filesystem::path& file, std::string name) {
    // Without a name the file's stem serves, so "levels/maze7.level" is called "maze7".
    request_ = Request{std::nullopt, name.empty() ? file.stem().string() : std::move(name), file};
}

std::optional<BuildList::Request> BuildList::takeRequest() {
    auto r = std::move(request_);
    // A moved-from optional still holds a value; without the reset loadRequested() would stay
    // true.
    request_.reset();
    return r;
}

const BuildList::Lane* BuildList::laneInForce() const {
    if (!laneSelector_) return nullptr;
    std::string name = laneSelector_();
    for (auto& l : lanes_)
        if (l.name == name) return &l;
    // An unknown lane name falls back to the main list.
    return nullptr;
}

const BuildList::Entry* BuildList::byIndex(int index) const {
    // By the entry's own index: a series in a lane skips the files that are not there yet.
    if (const Lane* lane = laneInForce(); lane && index >= lane->firstIndex) {
        for (auto& e : lane->scenes)
            if (e.index == index) return &e;
        // No fallback to the main list here: from its first index upwards the lane in force hides
        // it. With a lane from 50, index 49 comes from the main list, but a 60 the lane lacks is
        // not found.
        return nullptr;
    }
    for (auto& e : scenes_)
        if (e.index == index) return &e;
    return nullptr;
}

const BuildList::Entry* BuildList::byName(const std::string& name) const {
    // Names are looked up in the lane in force, then the main list, then every lane in order, so a
    // lane's scene can be reached by name while another mode is on. The first match wins.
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
    // Index -1 marks a scene from outside the build list.
    if (!r.file.empty()) return Entry{-1, r.name, r.file};
    if (r.index) {
        if (const Entry* e = byIndex(*r.index)) return *e;
        Log::error("there is no scene with index " + std::to_string(*r.index) + " in the build list");
        return std::nullopt;
    }
    // Lets a scene opened with loadFile() be loaded again by its name, ahead of a listed scene of
    // the same name. The file check rules out the initial active_, whose index is also -1.
    if (r.name == active_.name && active_.index < 0 && !active_.file.empty()) return active_;
    if (const Entry* e = byName(r.name)) return *e;
    Log::error("there is no scene named '" + r.name + "' in the build list");
    return std::nullopt;
}

}  // namespace tint
