#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

// Base of box and circle shapes. A trigger overlaps without blocking and drives the trigger
// hooks; a solid one blocks dynamic bodies. Both can be switched while the game runs.
class Shape : public Component {
  public:
    // Editor fields.
    bool triggerOn = false;
    Vec2 offset{};

    bool trigger() const { return triggerOn; }
    void setTrigger(bool on);  // takes effect before the next physics step

    void onEnable() override;
    void onDisable() override;
    void onRemove() override;

    // Physics system side.
    struct Fixture;
    Fixture* fixture() const { return fixture_; }
    void attachFixture(Fixture* f) { fixture_ = f; }
    unsigned shapeVersion() const { return shapeVersion_; }

  protected:
    void shapeChanged() { ++shapeVersion_; }

  private:
    Fixture* fixture_ = nullptr;
    unsigned shapeVersion_ = 0;
};

}  // namespace tint
