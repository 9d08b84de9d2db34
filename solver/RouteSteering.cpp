#include "solver/RouteSteering.h"

#include <algorithm>

using tint::Vec2;

namespace {
constexpr float kJumpDistance = 0.9f;  // more than a frame's walk: the character was carried
}

Vec2 RouteSteering::steer(Vec2 at) {
    bool jumped = seen_ && (at - last_).length() > kJumpDistance;
    last_ = at;
    seen_ = true;
    while (!done()) {
        Point& p = route_[next_];
        if (p.kind == Point::Wait) {
            if (p.frames-- > 0) return {};
        } else if (p.kind == Point::Jump) {
            if (!jumped) return towards(p.at - at);
        } else if (!reached(at)) {
            return towards(p.at - at);
        }
        ++next_;
        jumped = false;
    }
    return {};
}

bool RouteSteering::reached(Vec2 at) const {
    if ((route_[next_].at - at).length() <= kArrived) return true;
    // Pushed through a door: already at (or past) the point after it.
    if (next_ > 0 && route_[next_ - 1].push) return (route_[next_].at - at).length() < 0.5f;
    return route_[next_].push && next_ + 1 < route_.size() && (route_[next_ + 1].at - at).length() < 0.5f;
}
