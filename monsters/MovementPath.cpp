/*
 * Keeps an ordered path and the iterator that walks it without end. MoveNext steps the index
 * stored on the path and hands it to select, which remembers either a point object or a fixed
 * position; CurrentPosition reads that back. Because the index and direction belong to the path,
 * walkers on one path affect each other: with two at point 0, the first to advance selects 1 and
 * the second then selects 2.
 */
#include "monsters/MovementPath.h"

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/EnumField.h"
#include "platform/view/DebugLines.h"

void loadField(PathTypes& out, const nlohmann::json& v, tint::LoadContext& ctx) {
    if (v.is_number_integer() && (v.get<int>() == 0 || v.get<int>() == 1)) {
        out = static_cast<PathTypes>(v.get<int>());
        return;
    }
    static const std::pair<const char*, PathTypes> names[] = {{"linear", PathTypes::linear},
                                                              {"loop", PathTypes::loop}};
    tint::loadEnumField(out, v, ctx, names);
}

TINT_COMPONENT(MovementPath) {
    b.field("PathType", &MovementPath::PathType)
        .field("movementDirection", &MovementPath::movementDirection)
        .field("moveingTo", &MovementPath::moveingTo)
        .field("PathElements", &MovementPath::PathElements)
        .field("points", &MovementPath::points);
}

PathPointIterator::PathPointIterator(MovementPath& path) : path_(&path) {}

bool PathPointIterator::MoveNext() {
    if (state_ == State::finished) return false;
    MovementPath* path = path_.get();
    if (state_ == State::notStarted) {
        // An empty or removed path at the first call finishes the iterator for good, even if
        // points are added later.
        if (!path || path->length() == 0) {
            state_ = State::finished;
            return false;
        }
        state_ = State::running;
        select(path->moveingTo);
        return true;
    }
    // The last selection is left in place, so CurrentPosition can still return it.
    if (!path) return true;  // the path went with its scene; nothing left to walk
    int length = path->length();
    // Handled apart because the linear branch would step from 0 to 1, off a path of one point.
    if (length == 1) {
        select(0);
        return true;
    }
    // The direction is set before the step, so the index turns at the ends instead of leaving the
    // path: three points give 0, 1, 2, 1, 0.
    if (path->PathType == PathTypes::linear) {
        if (path->moveingTo <= 0)
            path->movementDirection = 1;
        else if (path->moveingTo >= length - 1)
            path->movementDirection = -1;
        path->moveingTo += path->movementDirection;
    } else {
        // Steps first and wraps afterwards, in either direction: with three points, 2 goes to 0
        // going forward and 0 goes to 2 going backward.
        path->moveingTo += path->movementDirection;
        if (path->moveingTo >= length)
            path->moveingTo = 0;
        else if (path->moveingTo < 0)
            path->moveingTo = length - 1;
    }
    select(path->moveingTo);
    return true;
}

// Clears both kinds of selection first, so at most one is set and an index off the path leaves
// none.
void PathPointIterator::select(int index) {
    currentIndex_ = index;
    currentObject_ = nullptr;
    fixed_.reset();
    MovementPath* path = path_.get();
    if (!path || index < 0) return;
    auto objects = static_cast<int>(path->PathElements.size());
    if (index < objects)
        currentObject_ = path->PathElements[static_cast<std::size_t>(index)];
    else if (index < path->length())
        fixed_ = path->positionOf(index);
}

std::optional<tint::Vec3> PathPointIterator::CurrentPosition() const {
    if (fixed_) return fixed_;
    if (auto* point = currentObject_.get()) return point->transform().position();
    return std::nullopt;
}

std::optional<tint::Vec3> MovementPath::positionOf(int index) const {
    auto objects = static_cast<int>(PathElements.size());
    if (index < 0 || index >= length()) return std::nullopt;
    if (index < objects) {
        auto* point = PathElements[static_cast<std::size_t>(index)].get();
        if (!point) return std::nullopt;
        return point->transform().position();
    }
    // Fixed points are numbered after the objects: with two objects, index 3 is points[1].
    tint::Vec2 p = points[static_cast<std::size_t>(index - objects)];
    return tint::Vec3{p.x, p.y, 0};
}

std::vector<std::pair<tint::Vec3, tint::Vec3>> MovementPath::debugLines() const {
    std::vector<std::pair<tint::Vec3, tint::Vec3>> lines;
    int n = length();
    if (n < 2) return lines;
    auto join = [&](int a, int b) {
        auto from = positionOf(a), to = positionOf(b);
        // A removed point object drops the lines on both sides of it rather than joining its
        // neighbours.
        if (from && to) lines.emplace_back(*from, *to);
    };
    for (int i = 1; i < n; ++i) join(i - 1, i);
    if (PathType == PathTypes::loop) join(0, n - 1);
    return lines;
}

void MovementPath::onFrame() {
    auto* debug = world().service<tint::DebugLines>();
    if (!debug || !debug->visible()) return;
    for (auto& [from, to] : debugLines()) debug->add(from, to);
}
