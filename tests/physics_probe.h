/*
 * Gives physics tests a small world to build in and a record of the contacts that happen there.
 * PhysicsWorld makes objects that carry a PhysicsProbe, adds shapes and bodies to them, and steps
 * the world; the probes write each hook to one static log, which a test then takes and compares.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CircleShape.h"
#include "platform/physics/PhysicsBody.h"

// Records the trigger hooks it receives as "self>other:enter|stay|exit", in one shared log.
class PhysicsProbe : public tint::Component {
  public:
    static std::vector<std::string>& log();
    std::function<void(tint::SceneObject& other)> onEnterDo;  // runs after the entry is logged

    void onMeetStart(tint::SceneObject& other) override;
    void onMeeting(tint::SceneObject& other) override { note(other, "stay"); }
    void onMeetEnd(tint::SceneObject& other) override { note(other, "exit"); }

  private:
    void note(tint::SceneObject& other, const char* hook);
};

// A headless world stepped one physics step (1/50 s) per frame.
struct PhysicsWorld {
    tint::HeadlessGame game{{}};
    tint::World& world = game.world();

    // The log is static and outlives each world, so entries left by an earlier test or table row
    // are dropped here. Two worlds alive at once would share it.
    PhysicsWorld() { PhysicsProbe::log().clear(); }
    void steps(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(tint::GameTime::kFixedStep);
    }
    // Leaves the log empty, so the next call returns only what was logged since this one.
    std::vector<std::string> takeLog() { return std::exchange(PhysicsProbe::log(), {}); }

    tint::SceneObject& object(const char* name, tint::Vec2 at) {
        auto& o = world.createObject(name);
        o.transform().setPosition({at.x, at.y, 0});
        o.add<PhysicsProbe>();
        return o;
    }
    tint::CircleShape& circle(tint::SceneObject& o, float radius, bool trigger) {
        auto& c = o.add<tint::CircleShape>();
        c.setRadius(radius);
        c.setTrigger(trigger);
        return c;
    }
    tint::BoxShape& box(tint::SceneObject& o, tint::Vec2 size, bool trigger) {
        auto& c = o.add<tint::BoxShape>();
        c.setSize(size);
        c.setTrigger(trigger);
        return c;
    }
    tint::PhysicsBody& body(tint::SceneObject& o, tint::PhysicsBody::Motion type) {
        auto& rb = o.add<tint::PhysicsBody>();
        rb.motion = type;
        return rb;
    }
};
