#pragma once

#include <cstdint>
#include <memory>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

class b2Body;
class b2Fixture;

namespace tint {

class BoxCollider2D;
class CircleCollider2D;
class GameObject;

// What a collider's Box2D fixture was built from, in its body's space (scale applied).
struct ColliderGeometry {
    enum class Kind { None, Box, Circle };
    Kind kind = Kind::None;
    Vec2 center{};
    float angleRadians = 0;
    Vec2 halfSize{};   // boxes
    float radius = 0;  // circles
    bool operator==(const ColliderGeometry&) const = default;
};

// The physics system's record of a body: one per Rigidbody2D, and one still body per object whose
// colliders have no Rigidbody2D above them. `body` is null while the object is inactive.
struct Rigidbody2D::Body {
    GameObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a still body
    b2Body* body = nullptr;
    unsigned placedVersion = 0;  // transform version the body and the object last agreed at
    Vec2 placedPosition{};
    float placedAngle = 0;
    float appliedMass = -1;
    bool massDirty = true;
};

// What a fixture's geometry is computed from. While none of it changes, the fixture stands as built.
struct ColliderInputs {
    Vec2 offset{};
    Vec2 extent{};  // box size, or (radius, 0)
    unsigned objectVersion = ~0u;
    const Rigidbody2D::Body* owner = nullptr;
    const b2Body* ownerBody = nullptr;
    bool operator==(const ColliderInputs&) const = default;
};

// The physics system's record of a collider, kept from its first enabling until its object goes.
struct Collider2D::Fixture {
    Collider2D* collider = nullptr;
    const BoxCollider2D* box = nullptr;  // the collider's kind, found once
    const CircleCollider2D* circle = nullptr;
    GameObject* object = nullptr;
    std::weak_ptr<GameObject> handle;
    std::uint64_t objectId = 0;  // the order in which physics first met the object
    b2Fixture* fixture = nullptr;
    Rigidbody2D::Body* body = nullptr;  // where the fixture hangs, while it exists
    ColliderGeometry geometry;
    ColliderInputs inputs;               // what `geometry` was last worked out from
    Rigidbody2D::Body* owner = nullptr;  // cached answer to "which body does it belong to"
    unsigned ownerVersion = 0;
    unsigned ownerGeneration = ~0u;
};

}  // namespace tint
