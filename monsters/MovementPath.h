#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tint {
class SceneObject;
class LoadContext;
}  // namespace tint

enum class PathTypes { linear = 0, loop = 1 };

// Scene files write the path type as "linear" / "loop" or as 0 / 1.
void loadField(PathTypes& out, const nlohmann::json& v, tint::LoadContext& ctx);

class MovementPath;

// The endless walker over a path's points. The walk index lives on the path, so every iterator of
// one path shares it.
class PathPointIterator {
  public:
    explicit PathPointIterator(MovementPath& path);

    // True when a current point is available; once the first call succeeded, every later one does.
    bool MoveNext();
    // Where the point the last successful advance selected stands now; none before that, or once
    // its point object is gone.
    std::optional<tint::Vec3> CurrentPosition() const;
    // The point object selected, for paths made of point objects (none for level-file points).
    tint::SceneObject* Current() const { return currentObject_.get(); }
    int CurrentIndex() const { return currentIndex_; }

  private:
    enum class State { notStarted, running, finished };
    void select(int index);

    tint::Ref<MovementPath> path_;
    tint::Ref<tint::SceneObject> currentObject_;
    std::optional<tint::Vec3> fixed_;
    int currentIndex_ = -1;
    State state_ = State::notStarted;
};

// An ordered list of path points that followers walk back and forth (linear) or round (loop).
// The points are the objects in `PathElements` (read afresh, so a moving point drags its followers)
// followed by the fixed world positions in `points`, which is how level files write them.
class MovementPath : public tint::Component {
  public:
    PathTypes PathType = PathTypes::linear;
    int movementDirection = 1;
    int moveingTo = 0;
    std::vector<tint::Ref<tint::SceneObject>> PathElements;
    std::vector<tint::Vec2> points;

    PathPointIterator GetNextPathPoint() { return PathPointIterator(*this); }

    void onFrame() override;  // the debug view's lines

    int length() const { return static_cast<int>(PathElements.size() + points.size()); }
    // The lines of the debug view: point i-1 to i, and for a loop the last back to the first.
    std::vector<std::pair<tint::Vec3, tint::Vec3>> debugLines() const;

  private:
    friend class PathPointIterator;
    // Where element `index` stands; none for a removed point object or an index off the path.
    std::optional<tint::Vec3> positionOf(int index) const;
};
