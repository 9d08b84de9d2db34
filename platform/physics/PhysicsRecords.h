#pragma once

#include <cstdint>
#include <memory>

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Shape.h"

class b2Body;
class b2Fixture;

namespace tint {

class BoxShape;
class CircleShape;
class SceneObject;

// What a shape's Box2D fixture was built from, in its body's space (scale applied).
struct ShapeGeometry {
    enum class Kind { None, Box, Circle };
    Kind kind = Kind::None;
    Vec2 center{};
    float angleRadians = 0;
    Vec2 halfSize{};   // boxes
    float radius = 0;  // circles
    bool operator==(const ShapeGeometry&) const = default;
};

// The physics system's record of a body: one per PhysicsBody, and one still body per object whose
// shapes have no PhysicsBody above them. `body` is null while the object is inactive.
struct PhysicsBody::Body {
    SceneObject* object = nullptr;
    PhysicsBody* bodyComponent = nullptr;  // null for a still body
    b2Body* body = nullptr;
    unsigned placedVersion = 0;  // transform version the body and the object last agreed at
    Vec2 placedPosition{};
    float placedAngle = 0;
    float appliedMass = -1;
    bool massDirty = true;
    std::uint64_t order = 0;            // rises with each record made, so records sort by age
    float seenPlace[4] = {0, 0, 0, 0};  // where the trigger search last saw it: x, y, sine, cosine
};

// What a fixture's geometry is computed from. While none of it changes, the fixture stands as built.
struct ShapeInputs {
    Vec2 offset{};
    Vec2 extent{};  // box size, or (radius, 0)
    unsigned objectVersion = ~0u;
    const PhysicsBody::Body* owner = nullptr;
    const b2Body* ownerBody = nullptr;
    bool operator==(const ShapeInputs&) const = default;
};

// The physics system's record of a shape, kept from its first enabling until its object goes.
struct Shape::Fixture {
    Shape* shape = nullptr;
    const BoxShape* box = nullptr;  // the shape's kind, found once
    const CircleShape* circle = nullptr;
    SceneObject* object = nullptr;
    std::uint64_t objectId = 0;  // the order in which physics first met the object
    b2Fixture* fixture = nullptr;
    PhysicsBody::Body* body = nullptr;  // where the fixture hangs, while it exists
    ShapeGeometry geometry;
    ShapeInputs inputs;                  // what `geometry` was last worked out from
    PhysicsBody::Body* owner = nullptr;  // cached answer to "which body does it belong to"
    unsigned ownerVersion = 0;
    unsigned ownerGeneration = ~0u;
    std::uint64_t order = 0;  // rises with each record made, so records sort by age
    // Moved, or turned trigger or solid, since the last trigger search: overlaps of fixtures that
    // did neither hold without a test.
    bool moved = false;
};

}  // namespace tint
