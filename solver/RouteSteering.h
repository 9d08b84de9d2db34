#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

// Steers the joystick along a route of cell centres, the way a player on the keyboard would: full
// deflection towards the next point, easing off within half a cell of it. A point may ask to stand
// still for some frames, or to walk into a portal until the jump carries the character away; after
// a door or half-wall the push may carry the character past the next point, which counts as reached.
class RouteSteering {
  public:
    struct Point {
        enum Kind { Go, Wait, Jump };
        tint::Vec2 at;
        Kind kind = Go;
        int frames = 0;     // Wait: how long
        bool push = false;  // a door or half-wall: the push goes on past it
    };

    static constexpr float kArrived = 0.2f;

    explicit RouteSteering(std::vector<Point> route = {}, std::size_t first = 0)
        : route_(std::move(route)), next_(first) {}

    // The deflection for this frame, from where the character stands; passes the points reached.
    tint::Vec2 steer(tint::Vec2 at);

    std::size_t next() const { return next_; }
    bool done() const { return next_ >= route_.size(); }
    bool atLastPoint() const { return next_ + 1 >= route_.size(); }
    const std::vector<Point>& route() const { return route_; }

    // Full deflection towards `d`, less within half a unit.
    static tint::Vec2 towards(tint::Vec2 d) { return d * (1.0f / std::max(d.length(), 0.5f)); }

  private:
    bool reached(tint::Vec2 at) const;

    std::vector<Point> route_;
    std::size_t next_ = 0;
    tint::Vec2 last_;
    bool seen_ = false;
};
