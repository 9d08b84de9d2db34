#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tint {

class SceneObject;

// The objects of a world by tag and by name, each list in the world's own order, so that a lookup
// costs what it finds rather than a walk over every object (a level of thousands of keys asks once
// per key). Rebuilt in one pass the first time it is asked after the object list or a tag or name
// changed.
class ObjectIndex {
  public:
    using Objects = std::vector<std::shared_ptr<SceneObject>>;
    using Found = std::vector<SceneObject*>;

    void invalidate() { stale_ = true; }
    const Found& tagged(std::string_view tag, const Objects& objects);
    const Found& named(std::string_view name, const Objects& objects);
    // Room for `spares` joining the lists in play, so that a rebuild after a spawn needs no heap.
    void prepare(const Objects& objects, const Objects& spares);

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Found, Hash, std::equal_to<>>;
    static void add(Map& map, const std::string& key, SceneObject* o);
    static const Found& lookup(const Map& map, std::string_view key);
    void rebuild(const Objects& objects);

    Map byTag_, byName_;
    bool stale_ = true;
};

}  // namespace tint
