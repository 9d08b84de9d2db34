/*
 * Works out world position, angles and scale by walking up the parents on each read; no world
 * value is cached, so a moved parent needs no update of its children. The world setters undo the
 * parent's part and store the result through the local setters, which raise the version and tell
 * the owner.
 */
#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"

namespace tint {

namespace {
Vec2 rotated(Vec2 v, float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

const Transform* parentTransform(const SceneObject& o) {
    return o.parent() ? &o.parent()->transform() : nullptr;
}
}  // namespace

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++version_;
    owner_.reportTreeChange();
}

void Transform::setLocalAngles(Vec3 degrees) {
    localEuler_ = degrees;
    ++version_;
    owner_.reportTreeChange();
}

void Transform::setOwnScale(Vec3 s) {
    ownScale_ = s;
    ++version_;
    owner_.reportTreeChange();
}

Vec3 Transform::position() const {
    const Transform* p = parentTransform(owner_);
    if (!p) return localPosition_;
    // The parent's scale and rotation act on x and y; z is simply added up the chain.
    Vec2 world = p->localToWorld(localPosition_.xy());
    return {world.x, world.y, p->position().z + localPosition_.z};
}

Vec2 Transform::localToWorld(Vec2 local) const {
    Vec3 s = worldScale();
    // Scale comes before rotation, and setPosition has to undo them in the opposite order.
    Vec2 scaled{local.x * s.x, local.y * s.y};
    Vec2 r = rotated(scaled, worldAngleZ());
    Vec3 origin = position();
    return {origin.x + r.x, origin.y + r.y};
}

void Transform::setPosition(Vec3 p) {
    const Transform* parent = parentTransform(owner_);
    if (!parent) {
        setLocalPosition(p);
        return;
    }
    Vec3 origin = parent->position();
    Vec3 s = parent->worldScale();
    // With a parent at (10, 0), scale 2 and angle 90, world (10, 4) gives offset (0, 4), turned
    // back to (4, 0), stored as (2, 0). An axis with zero scale cannot be inverted and gets 0.
    Vec2 r = rotated({p.x - origin.x, p.y - origin.y}, -parent->worldAngleZ());
    setLocalPosition({s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0, p.z - origin.z});
}

float Transform::worldAngleZ() const {
    const Transform* p = parentTransform(owner_);
    return localEuler_.z + (p ? p->worldAngleZ() : 0.f);
}

Vec3 Transform::angles() const {
    const Transform* p = parentTransform(owner_);
    if (!p) return localEuler_;
    Vec3 pe = p->angles();
    return {localEuler_.x + pe.x, localEuler_.y + pe.y, std::fmod(localEuler_.z + pe.z, 360.f)};
}

void Transform::setAngles(Vec3 degrees) {
    const Transform* p = parentTransform(owner_);
    if (!p) {
        setLocalAngles(degrees);
        return;
    }
    Vec3 pe = p->angles();
    setLocalAngles({degrees.x - pe.x, degrees.y - pe.y, degrees.z - pe.z});
}

Vec3 Transform::worldScale() const {
    const Transform* p = parentTransform(owner_);
    if (!p) return ownScale_;
    Vec3 ps = p->worldScale();
    return {ownScale_.x * ps.x, ownScale_.y * ps.y, ownScale_.z * ps.z};
}

unsigned Transform::version() const {
    const Transform* p = parentTransform(owner_);
    // A sum over the chain, so own version 3 under a parent at 5 reads 8.
    return version_ + (p ? p->version() : 0u);
}

}  // namespace tint
