#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ShapeField.h"

namespace tint {

// Base of box and circle shapes. A trigger overlaps without blocking and drives the trigger
// hooks; a solid one blocks dynamic bodies. Both can be switched while the game runs.
class Shape : public Component {
  public:
    // Editor fields; a change takes effect before the next physics step.
    ShapeField<bool> triggerOn{*this, false};
    ShapeField<Vec2> offset{*this, {}};

    bool trigger() const { return triggerOn; }
    void setTrigger(bool on) { triggerOn = on; }

    void onSwitchOn() override;
    void onSwitchOff() override;
    void onRemove() override;

    // Physics system side.
    struct Fixture;
    Fixture* fixture() const { return fixture_; }
    void attachFixture(Fixture* f) { fixture_ = f; }
    // Tells the physics system to look at this shape again before its next step.
    void shapeChanged();

  private:
    Fixture* fixture_ = nullptr;
};

}  // namespace tint
