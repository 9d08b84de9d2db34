#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

// Records the trigger hooks it receives as "self>other:enter|stay|exit", in one shared log.
class PhysicsProbe : public tint::Component {
  public:
    static std::vector<std::string>& log();
    std::function<void(tint::GameObject& other)> onEnterDo;  // runs after the entry is logged

    void onTriggerEnter(tint::GameObject& other) override;
    void onTriggerStay(tint::GameObject& other) override { note(other, "stay"); }
    void onTriggerExit(tint::GameObject& other) override { note(other, "exit"); }

  private:
    void note(tint::GameObject& other, const char* hook);
};

// A headless world stepped one physics step (1/50 s) per frame.
struct PhysicsWorld {
    tint::HeadlessGame game{{}};
    tint::World& world = game.world();

    PhysicsWorld() { PhysicsProbe::log().clear(); }
    void steps(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(tint::GameTime::kFixedStep);
    }
    std::vector<std::string> takeLog() { return std::exchange(PhysicsProbe::log(), {}); }

    tint::GameObject& object(const char* name, tint::Vec2 at) {
        auto& o = world.createObject(name);
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<PhysicsProbe>();
        return o;
    }
    tint::CircleCollider2D& circle(tint::GameObject& o, float radius, bool trigger) {
        auto& c = o.addComponent<tint::CircleCollider2D>();
        c.setRadius(radius);
        c.setTrigger(trigger);
        return c;
    }
    tint::BoxCollider2D& box(tint::GameObject& o, tint::Vec2 size, bool trigger) {
        auto& c = o.addComponent<tint::BoxCollider2D>();
        c.setSize(size);
        c.setTrigger(trigger);
        return c;
    }
    tint::Rigidbody2D& body(tint::GameObject& o, tint::Rigidbody2D::BodyType type) {
        auto& rb = o.addComponent<tint::Rigidbody2D>();
        rb.bodyType = type;
        return rb;
    }
};
