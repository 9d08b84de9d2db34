/*
 * Ties a component's motion settings to the Box2D body that PhysicsSystem makes for it. Switching
 * on registers the component; velocity is read from the Box2D body while one exists and from
 * velocity_ otherwise.
 */
#include "platform/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace tint {

void loadField(PhysicsBody::Motion& out, const nlohmann::json& v, LoadContext& ctx) {
    std::string name;
    loadField(name, v, ctx);
    if (name == "free")
        out = PhysicsBody::Motion::Free;
    else if (name == "driven")
        out = PhysicsBody::Motion::Driven;
    else if (name == "still")
        out = PhysicsBody::Motion::Still;
    else
        ctx.fail("expected \"free\", \"driven\" or \"still\", not \"" + name + "\"");
}

TINT_COMPONENT(PhysicsBody) {
    b.field("motion", &PhysicsBody::motion)
        .field("drag", &PhysicsBody::drag)
        .field("mass", &PhysicsBody::mass)
        .field("keepAngle", &PhysicsBody::keepAngle);
}

Vec2 PhysicsBody::velocity() const {
    if (!body_ || !body_->body) return velocity_;
    b2Vec2 v = body_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsBody::setVelocity(Vec2 v) {
    // Stored in either case: destroyBody saves the last velocity through here, and createBody
    // starts the next body with it.
    velocity_ = v;
    if (body_ && body_->body) body_->body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void PhysicsBody::addForce(Vec2 force) {
    // Adds up until the next step takes and clears it: two calls with (1, 0) push with (2, 0).
    force_ = force_ + force;
}

void PhysicsBody::onSwitchOn() {
    if (body_) return;
    if (auto* physics = PhysicsSystem::of(world())) physics->add(*this);
}

}  // namespace tint
