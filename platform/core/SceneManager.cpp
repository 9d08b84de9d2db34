/*
 * Keeps the list of scenes, the lanes that can replace its tail, and at most one pending load
 * request. loadBuildList fills the lists; the load functions only record what is wanted,
 * takeRequest hands that over once, and resolve turns it into an entry. Lookups by index and name
 * both ask which lane is in force, so the same request can lead to different scenes as the
 * selector's answer changes.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneParser.h"

namespace tint {

using nlohmann::json;

namespace {
// Checks the fields before reading them, so a malformed entry throws a SceneError naming the file
// and the place. The index comes from the caller, as lane scenes carry none of their own.
SceneManager::Entry readEntry(const json& v, const std::string& file, const std::string& where, int index) {
    if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("file") ||
        !v["file"].is_string())
        throw SceneError(file + ": " + where + ": each scene needs a \"name\" and a \"file\"");
    return {index, v["name"].get<std::string>(), v["file"].get<std::string>()};
}
}  // namespace

void SceneManager::loadBuildList(const std::filesystem::path& path) {
    json doc = SceneParser::readJsonFile(path);
    std::string file = path.string();
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        throw SceneError(file + ": the build list needs a \"scenes\" array");
    int i = 0;
    for (auto& s : doc["scenes"]) {
        std::string where = "scene entry " + std::to_string(i++);
        if (!s.is_object() || !s.contains("index") || !s["index"].is_number_integer())
            throw SceneError(file + ": " + where + ": \"index\" must be a whole number");
        int index = s["index"].get<int>();
        // Entries are added as they are read, so this lookup sees the earlier ones and catches a
        // repeat.
        if (byIndex(index))
            throw SceneError(file + ": " + where + ": index " + std::to_string(index) + " twice");
        addScene(readEntry(s, file, where, index));
    }
    // Lanes are optional; a list without them is complete here.
    if (!doc.contains("lanes")) return;
    if (!doc["lanes"].is_array()) throw SceneError(file + ": \"lanes\" must be an array");
    for (auto& l : doc["lanes"]) {
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string() || !l.contains("first") ||
            !l["first"].is_number_integer() || !l.contains("scenes") || !l["scenes"].is_array())
            throw SceneError(file + ": each lane needs \"name\", \"first\" and \"scenes\"");
        Lane lane{l["name"].get<std::string>(), l["first"].get<int>(), {}};
        for (auto& s : l["scenes"]) {
            // Lane scenes are numbered by position: with `first` 5, the third scene gets index 7.
            int index = lane.firstIndex + static_cast<int>(lane.scenes.size());
            lane.scenes.push_back(
                readEntry(s, file, "lane " + lane.name + " scene " + std::to_string(index), index));
        }
        addLane(std::move(lane));
    }
}

void SceneManager::addScene(Entry e) {
    scenes_.push_back(std::move(e));
}
void SceneManager::addLane(Lane lane) {
    lanes_.push_back(std::move(lane));
}

void SceneManager::load(int index) {
    // Replaces a request not yet taken, so the last load call wins.
    request_ = Request{index, {}, {}};
}
void SceneManager::load(const std::string& name) {
    request_ = Request{std::nullopt, name, {}};
}
void SceneManager::loadFile(const std::filesystem::path& file, std::string name) {
    // Without a name the file's stem serves: "maps/a.json" becomes "a".
    request_ = Request{std::nullopt, name.empty() ? file.stem().string() : std::move(name), file};
}

std::optional<SceneManager::Request> SceneManager::takeRequest() {
    auto r = std::move(request_);
    // Moving from an optional leaves it engaged, so without this reset the same request would be
    // taken again.
    request_.reset();
    return r;
}

// Asks the selector on every lookup, so a changed choice counts at once. No selector, or a name
// that matches no lane, means the main list alone.
const SceneManager::Lane* SceneManager::laneInForce() const {
    if (!laneSelector_) return nullptr;
    std::string name = laneSelector_();
    for (auto& l : lanes_)
        if (l.name == name) return &l;
    return nullptr;
}

const SceneManager::Entry* SceneManager::byIndex(int index) const {
    // From its first index on, a lane hides the main list entirely. With first index 10 and three
    // scenes, 11 gives the lane's second scene and 13 gives none, even if the main list has a 13;
    // 9 still comes from the main list.
    if (const Lane* lane = laneInForce(); lane && index >= lane->firstIndex) {
        std::size_t i = static_cast<std::size_t>(index - lane->firstIndex);
        return i < lane->scenes.size() ? &lane->scenes[i] : nullptr;
    }
    for (auto& e : scenes_)
        if (e.index == index) return &e;
    return nullptr;
}

// The lane in force comes first, then the main list, then the other lanes, so a name shared
// between lanes leads to the current one, while a scene found only in another lane can still be
// loaded.
const SceneManager::Entry* SceneManager::byName(const std::string& name) const {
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

std::optional<SceneManager::Entry> SceneManager::resolve(const Request& r) const {
    // Index -1 marks a scene loaded straight from a file, outside the build list.
    if (!r.file.empty()) return Entry{-1, r.name, r.file};
    if (r.index) {
        if (const Entry* e = byIndex(*r.index)) return *e;
        Log::error("there is no scene with index " + std::to_string(*r.index) + " in the build list");
        return std::nullopt;
    }
    // Lets a scene that came from a file be loaded again by its own name, which the build list
    // need not contain. It wins over a listed scene of the same name.
    if (r.name == active_.name && active_.index < 0 && !active_.file.empty()) return active_;
    if (const Entry* e = byName(r.name)) return *e;
    Log::error("there is no scene named '" + r.name + "' in the build list");
    return std::nullopt;
}

}  // namespace tint
