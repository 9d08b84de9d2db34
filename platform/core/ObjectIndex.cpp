#include "platform/core/ObjectIndex.h"

#include "platform/core/SceneObject.h"

namespace tint {

namespace {
const ObjectIndex::Found kNone;
// Keys of objects long gone are dropped once they far outnumber the objects there are.
constexpr std::size_t kSpareKeys = 256;
}  // namespace

void ObjectIndex::add(Map& map, const std::string& key, SceneObject* o) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, Found{}).first;
    it->second.push_back(o);
}

const ObjectIndex::Found& ObjectIndex::lookup(const Map& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? kNone : it->second;
}

void ObjectIndex::rebuild(const Objects& objects) {
    for (Map* map : {&byTag_, &byName_}) {
        if (map->size() > 2 * objects.size() + kSpareKeys) map->clear();
        for (auto& [key, found] : *map) found.clear();
    }
    for (auto& o : objects) {
        add(byTag_, o->tag(), o.get());
        add(byName_, o->name(), o.get());
    }
    stale_ = false;
}

const ObjectIndex::Found& ObjectIndex::tagged(std::string_view tag, const Objects& objects) {
    if (stale_) rebuild(objects);
    return lookup(byTag_, tag);
}

const ObjectIndex::Found& ObjectIndex::named(std::string_view name, const Objects& objects) {
    if (stale_) rebuild(objects);
    return lookup(byName_, name);
}

void ObjectIndex::prepare(const Objects& objects, const Objects& spares) {
    rebuild(objects);
    // Listing the spares once grows every list to what it can reach; the rebuild keeps the room.
    for (auto& o : spares) {
        add(byTag_, o->tag(), o.get());
        add(byName_, o->name(), o.get());
    }
    rebuild(objects);
}

}  // namespace tint
