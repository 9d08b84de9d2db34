#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tint {
class GameObject;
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
    // The point the last successful advance selected; none before that, or once the point is gone.
    tint::GameObject* Current() const { return current_.get(); }

  private:
    enum class State { notStarted, running, finished };
    tint::Ref<MovementPath> path_;
    tint::Ref<tint::GameObject> current_;
    State state_ = State::notStarted;
};

// An ordered list of path points that followers walk back and forth (linear) or round (loop).
// Level files give the points as world positions in `points`; each becomes a child point object
// appended to `PathElements` on creation, so both ways of writing a path walk the same way.
class MovementPath : public tint::Component {
  public:
    PathTypes PathType = PathTypes::linear;
    int movementDirection = 1;
    int moveingTo = 0;
    std::vector<tint::Ref<tint::GameObject>> PathElements;
    std::vector<tint::Vec2> points;

    PathPointIterator GetNextPathPoint() { return PathPointIterator(*this); }

    void onCreate() override;
    void onFrame() override;  // the debug view's lines

    // The lines of the debug view: point i-1 to i, and for a loop the last back to the first.
    std::vector<std::pair<tint::Vec2, tint::Vec2>> debugLines() const;

  private:
    friend class PathPointIterator;
    tint::GameObject* elementAt(int index) const;
};
