#include <gtest/gtest.h>

#include "physics_probe.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

// Physics looks only at objects that told it of a change. Each way a still shape can change after
// it has settled must still reach the trigger search.

using namespace tint;
using Strings = std::vector<std::string>;

namespace {
// Moves its object to a place after a wait, from a routine.
class LateMover : public Component {
  public:
    Vec3 to{};
    void go() { startRoutine(move()); }

  private:
    Routine move() {
        co_await wait(0.05);
        transform().setPosition(to);
    }
};

// Removes an object from its every-physics-step hook, when armed.
class StepRemover : public Component {
  public:
    SceneObject* target = nullptr;
    void onPhysicsStep() override {
        if (target) world().remove(*std::exchange(target, nullptr));
    }
};

struct MoveCase {
    const char* name;
    // The dot waits at (3, 0); the wall, a still box 1 wide, stands at (0, 0) as its tree is built
    // here. The change must bring the wall onto the dot.
    void (*change)(PhysicsWorld& p, SceneObject& wall);
    int steps;  // after the change, before the dot is in
};

SceneObject& tree(PhysicsWorld& p, SceneObject& wall, int depth) {
    SceneObject* top = &wall;
    for (int i = 0; i < depth; ++i) {
        SceneObject& above = p.world.createObject("Above");
        top->setParent(&above, false);
        top = &above;
    }
    return *top;
}
}  // namespace

TEST(PhysicsChangeTest, AStillShapeMovedAnyWayAfterItSettledMeetsTheTrigger) {
    const MoveCase cases[] = {
        {"moved by a routine",
         [](PhysicsWorld&, SceneObject& wall) {
             auto& mover = wall.add<LateMover>();
             mover.to = {3, 0, 0};
             mover.go();
         },
         4},
        {"grandparent moved, the middle object without physics",
         [](PhysicsWorld& p, SceneObject& wall) {
             tree(p, wall, 2).transform().setPosition({3, 0, 0});
         },
         1},
        {"parent rotated half a turn about a point 1.5 to the right",
         [](PhysicsWorld& p, SceneObject& wall) {
             SceneObject& top = tree(p, wall, 1);
             top.transform().setPosition({1.5f, 0, 0});
             wall.transform().setLocalPosition({-1.5f, 0, 0});
             p.steps(2);
             top.transform().setAngles({0, 0, 180});
         },
         1},
        {"put under another parent without keeping its place",
         [](PhysicsWorld& p, SceneObject& wall) {
             SceneObject& there = p.world.createObject("There");
             there.transform().setPosition({3, 0, 0});
             wall.setParent(&there, false);
         },
         1},
        {"moved while switched off, then switched on",
         [](PhysicsWorld& p, SceneObject& wall) {
             wall.find<BoxShape>()->setEnabled(false);
             p.steps();
             wall.transform().setPosition({3, 0, 0});
             p.steps();
             wall.find<BoxShape>()->setEnabled(true);
         },
         1},
        {"moved while its parent was inactive, then the parent active again",
         [](PhysicsWorld& p, SceneObject& wall) {
             SceneObject& top = tree(p, wall, 1);
             p.steps();
             top.setActive(false);
             p.steps();
             wall.transform().setPosition({3, 0, 0});
             p.steps();
             top.setActive(true);
         },
         1},
        {"a driven body moved by position, then stopped and started again",
         [](PhysicsWorld& p, SceneObject& wall) {
             p.body(wall, PhysicsBody::Motion::Driven);
             p.steps();
             wall.setActive(false);
             p.steps();
             wall.transform().setPosition({3, 0, 0});
             wall.setActive(true);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld p;
        SceneObject& dot = p.object("Dot", {3, 0});
        p.circle(dot, 0.1f, true);
        SceneObject& wall = p.object("Wall", {0, 0});
        p.box(wall, {1, 1}, false);
        p.steps(3);
        EXPECT_TRUE(p.takeLog().empty());
        c.change(p, wall);
        for (int i = 1; i < c.steps; ++i) p.steps();
        EXPECT_TRUE(p.takeLog().empty()) << "too early";
        p.steps();
        EXPECT_EQ(p.takeLog(), (Strings{"Dot>Wall:enter", "Wall>Dot:enter"}));
        EXPECT_NEAR(wall.transform().position().x, 3, 1e-5);
    }
}

// A removal asked for in a step hook takes the wall out of that very step, though the object goes
// only at the end of the frame.
TEST(PhysicsChangeTest, AWallRemovedInAStepHookNoLongerBlocksThatStep) {
    PhysicsWorld p;
    SceneObject& hero = p.object("Hero", {-2, 0});
    PhysicsBody& rb = p.body(hero, PhysicsBody::Motion::Free);
    p.circle(hero, 0.5f, false);
    SceneObject& wall = p.object("Wall", {0, 0});
    p.box(wall, {1, 4}, false);
    auto& remover = p.world.createObject("Remover").add<StepRemover>();
    rb.setVelocity({5, 0});
    p.steps(15);  // pressed against the wall's face at -0.5
    EXPECT_NEAR(hero.transform().position().x, -1, 0.02);
    remover.target = &wall;
    rb.setVelocity({5, 0});
    p.steps();
    EXPECT_NEAR(hero.transform().position().x, -0.9f, 0.02);
}

// Box2D keeps no contact for a pair with a trigger in it; a trigger turned solid where a body
// already stands must still start holding it, though neither moved.
TEST(PhysicsChangeTest, ATriggerTurnedSolidHoldsABodyAlreadyInIt) {
    PhysicsWorld p;
    SceneObject& hero = p.object("Hero", {-0.9f, 0});
    PhysicsBody& rb = p.body(hero, PhysicsBody::Motion::Free);
    p.circle(hero, 0.5f, false);
    SceneObject& door = p.object("Door", {0, 0});
    BoxShape& doorShape = p.box(door, {1, 4}, true);
    p.steps(3);
    EXPECT_FALSE(p.takeLog().empty());  // inside the trigger
    doorShape.setTrigger(false);
    p.steps(10);
    // Pushed out to the door's face at -0.5, instead of staying inside it.
    EXPECT_LT(hero.transform().position().x, -0.95f);
    rb.setVelocity({5, 0});
    p.steps(10);
    EXPECT_NEAR(hero.transform().position().x, -1, 0.02);
}
