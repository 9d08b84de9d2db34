#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <nlohmann/json_fwd.hpp>

namespace tint {

class LoadContext;

// A 2D physics body. Free bodies move by velocity and force and are blocked by solid shapes;
// driven and still ones go where their transform is set.
class PhysicsBody : public Component {
  public:
    enum class Motion { Free, Driven, Still };

    // Editor fields ("motion": "free" | "driven" | "still" in scene files).
    Motion motion = Motion::Free;
    float drag = 0;
    float mass = 1;
    bool keepAngle = true;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // A force applied through the next physics step (continuous force, like a thruster).
    void addForce(Vec2 force);

    void onSwitchOn() override;

    // Physics system side.
    struct Body;
    Body* body() const { return body_; }
    void attachBody(Body* b) { body_ = b; }
    Vec2 pendingForce() const { return force_; }
    void clearForce() { force_ = {}; }

  private:
    Body* body_ = nullptr;
    Vec2 velocity_{};  // kept while no body exists yet
    Vec2 force_{};
};

void loadField(PhysicsBody::Motion& out, const nlohmann::json& v, LoadContext& ctx);

}  // namespace tint
