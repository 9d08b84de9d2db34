#pragma once

// Small builders for the monster and level-object tests: objects made in code, components
// configured before they are added so their creation hooks see the values.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monsters/FollowPath.h"
#include "monsters/MovementPath.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/view/Looks.h"

namespace monsters_test {

inline tint::SceneObject& object(tint::World& world, const std::string& name, tint::Vec3 at = {},
                                 const std::string& tag = "") {
    auto& o = world.createObject(name);
    o.transform().setPosition(at);
    if (!tag.empty()) o.setTag(tag);
    return o;
}

template <class T>
T& add(tint::SceneObject& o, const std::function<void(T&)>& setup = {}) {
    auto c = std::make_unique<T>();
    if (setup) setup(*c);
    return static_cast<T&>(o.add(std::move(c)));
}

// A path through point objects at the given positions.
inline MovementPath& path(tint::World& world, const std::vector<tint::Vec2>& at,
                          PathTypes type = PathTypes::linear, int direction = 1, int start = 0) {
    auto& holder = object(world, "Path");
    auto& p = holder.add<MovementPath>();
    p.PathType = type;
    p.movementDirection = direction;
    p.moveingTo = start;
    for (std::size_t i = 0; i < at.size(); ++i)
        p.PathElements.emplace_back(&object(world, "Point" + std::to_string(i), {at[i].x, at[i].y, 0}));
    return p;
}

// A follower with an animator for its body ("can" checks) on its own object.
inline FollowPath& follower(tint::World& world, MovementPath* path,
                            const std::function<void(FollowPath&)>& setup = {}, const std::string& tag = "",
                            tint::Vec3 at = {}) {
    auto& o = object(world, "Follower", at, tag);
    auto& animator = o.add<tint::Looks>();
    return add<FollowPath>(o, [&](FollowPath& f) {
        f.MyPath = path;
        f.anim = &animator;
        if (setup) setup(f);
    });
}

inline int can(const tint::Component& c) {
    auto* a = c.object().find<tint::Looks>();
    return a ? a->getInteger("can") : -1;
}

// Held from before any removal: a handle reads as none once the removal took effect.
inline bool alive(const tint::ObjRef& o) {
    return o && !o->removalPending();
}

}  // namespace monsters_test
