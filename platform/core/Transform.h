#pragma once

#include "platform/core/Math.h"

namespace tint {

class SceneObject;

// Position, rotation and scale of an object, local to its parent. Rotation composes about z only:
// the game is flat, and the x/y angles are kept just so that they read back as they were set.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localAngles() const { return localEuler_; }
    void setLocalAngles(Vec3 degrees);
    Vec3 ownScale() const { return ownScale_; }
    void setOwnScale(Vec3 s);

    // World space.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Vec3 angles() const;
    void setAngles(Vec3 degrees);
    Quat rotation() const { return Quat::fromEulerDegrees(angles()); }
    void setRotation(Quat q) { setAngles(q.toEulerDegrees()); }
    Vec3 worldScale() const;
    float worldAngleZ() const;  // degrees

    // Maps a point from this object's local space to world space.
    Vec2 localToWorld(Vec2 local) const;

    // Bumped on every change here or in a parent; physics uses it to move still bodies.
    unsigned version() const;

  private:
    SceneObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 ownScale_{1, 1, 1};
    unsigned version_ = 0;
};

}  // namespace tint
