/*
 * Loads a body component's settings from scene data and hands velocity to its Box2D body when
 * there is one, keeping the value in the component until then; forces only add up here.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace tint {

void loadField(Rigidbody2D::BodyType& out, const nlohmann::json& v, LoadContext& ctx) {
    std::string name;
    loadField(name, v, ctx);
    if (name == "dynamic")
        out = Rigidbody2D::BodyType::Dynamic;
    else if (name == "kinematic")
        out = Rigidbody2D::BodyType::Kinematic;
    else if (name == "static")
        out = Rigidbody2D::BodyType::Static;
    else
        ctx.fail("expected \"dynamic\", \"kinematic\" or \"static\", not \"" + name + "\"");
}

TINT_COMPONENT(Rigidbody2D) {
    b.field("bodyType", &Rigidbody2D::bodyType)
        .field("linearDamping", &Rigidbody2D::linearDamping)
        .field("mass", &Rigidbody2D::mass)
        .field("fixedRotation", &Rigidbody2D::fixedRotation);
}

// Before a body exists this gives the last value set; afterwards it gives Box2D's own, which
// damping and collisions may have changed.
Vec2 Rigidbody2D::velocity() const {
    if (!body_ || !body_->body) return velocity_;
    b2Vec2 v = body_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (body_ && body_->body) body_->body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Rigidbody2D::addForce(Vec2 force) {
    force_ = force_ + force;
}

// A component that already has its record is not added again when it is enabled once more.
void Rigidbody2D::onEnable() {
    if (body_) return;
    if (auto* physics = PhysicsSystem::of(world())) physics->add(*this);
}

}  // namespace tint
