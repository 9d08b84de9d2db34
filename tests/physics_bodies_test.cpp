/*
 * Checks how physics bodies and shapes move, scale, load from scene files and go away. A test
 * builds a small PhysicsWorld, advances it by fixed steps of 0.02 seconds, and reads either
 * positions and velocities or the shared trigger log. Bodies and fixtures are built during a step,
 * so changes made to components show their effect only after the next one. Taking the log empties
 * it, which lets a test first prove that nothing touched and then that one change caused the
 * contact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "physics_probe.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

using namespace tint;
using Strings = std::vector<std::string>;
using Type = PhysicsBody::Motion;

namespace {
struct ForceCase {
    const char* name;
    float mass, damping;
    Vec2 force;            // added before the first step only
    float v1, x1, v2, x2;  // velocity and position after one and two steps
};
}  // namespace

// Box2D's step: v += dt * F / m; v /= 1 + dt * damping; x += dt * v (dt = 0.02).
TEST(PhysicsBodyTest, ForceActsOverOneStepAndVelocityCarriesOn) {
    // For the damped row, 0.02 * 10 / 2 gives 0.1, and dividing by 1 + 0.02 * 5 leaves 0.1 / 1.1.
    // The second step has no force and divides by 1.1 again, hence 1.21, while x adds up 0.02
    // times each velocity.
    const ForceCase cases[] = {
        {"plain", 2, 0, {10, 0}, 0.1f, 0.002f, 0.1f, 0.004f},
        {"heavier", 4, 0, {10, 0}, 0.05f, 0.001f, 0.05f, 0.002f},
        {"damped", 2, 5, {10, 0}, 0.1f / 1.1f, 0.002f / 1.1f, 0.1f / 1.21f, 0.002f / 1.1f + 0.002f / 1.21f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld p;
        SceneObject& o = p.object("Body", {0, 0});
        PhysicsBody& rb = p.body(o, Type::Free);
        rb.mass = c.mass;
        rb.drag = c.damping;
        p.circle(o, 0.5f, false);
        // Added before any step has run, so the component has to hold the force until its body is
        // there. It must also be used up by one step: the plain row keeps 0.1 after the second
        // step instead of reaching 0.2.
        rb.addForce(c.force);
        p.steps();
        EXPECT_NEAR(rb.velocity().x, c.v1, 1e-6);
        EXPECT_NEAR(o.transform().position().x, c.x1, 1e-6);
        p.steps();
        EXPECT_NEAR(rb.velocity().x, c.v2, 1e-6);
        EXPECT_NEAR(o.transform().position().x, c.x2, 1e-6);
        EXPECT_EQ(rb.velocity().y, 0);
    }
}

TEST(PhysicsBodyTest, VelocitySetBeforeTheBodyExistsIsKeptAndSettingPositionMovesTheBody) {
    PhysicsWorld p;
    SceneObject& o = p.object("Body", {0, 0});
    PhysicsBody& rb = p.body(o, Type::Free);
    rb.setVelocity({3, -1});
    EXPECT_EQ(rb.velocity(), (Vec2{3, -1}));
    p.steps();
    // One step covers 0.02 of the velocity: 3 * 0.02 is 0.06 and -1 * 0.02 is -0.02.
    EXPECT_NEAR(o.transform().position().x, 0.06f, 1e-6);
    EXPECT_NEAR(o.transform().position().y, -0.02f, 1e-6);

    // Moving the object must carry the body along without stopping it, so the next step goes on
    // from (5, 5) to (5.06, 4.98).
    o.transform().setPosition({5, 5, 0});
    p.steps();
    EXPECT_NEAR(o.transform().position().x, 5.06f, 1e-5);
    EXPECT_NEAR(o.transform().position().y, 4.98f, 1e-5);
    EXPECT_EQ(rb.velocity(), (Vec2{3, -1}));

    o.setActive(false);  // the body goes; its velocity stays with the component
    p.steps();
    EXPECT_EQ(rb.velocity(), (Vec2{3, -1}));
    o.setActive(true);
    p.steps();
    // Only the step after reactivation moves the object, from 5.06 to 5.12; the step spent
    // inactive adds nothing.
    EXPECT_NEAR(o.transform().position().x, 5.12f, 1e-5);
}

namespace {
struct ShapeCase {
    const char* name;
    Vec3 scale;
    bool box;
    Vec2 offset;
    Vec2 probeAt;  // a dot-sized trigger
    bool touches;
};
}  // namespace

TEST(PhysicsBodyTest, ShapesFollowTheObjectsScaleAndOffset) {
    // A unit box reaches 0.5 from its centre, short of 0.8, and scaled by 2 it reaches 1. The
    // circle of radius 0.5 takes the larger scale, 3, and reaches 1.5, past 1.2. An offset of 1
    // scaled by 2 puts the box centre at 2 with its edge at 3, just past the dot at 2.9.
    const ShapeCase cases[] = {
        {"box unscaled misses", {1, 1, 1}, true, {}, {0.8f, 0}, false},
        {"box scaled by 2 reaches", {2, 1, 1}, true, {}, {0.8f, 0}, true},
        {"box scaled on x only", {2, 1, 1}, true, {}, {0, 0.8f}, false},
        {"box mirrored", {-2, 1, 1}, true, {}, {-0.8f, 0}, true},
        {"circle takes the larger scale", {1, 3, 1}, false, {}, {1.2f, 0}, true},
        {"circle unscaled misses", {1, 1, 1}, false, {}, {1.2f, 0}, false},
        {"offset scales too", {2, 2, 1}, false, {1, 0}, {2.9f, 0}, true},
        {"offset mirrored", {-2, 2, 1}, false, {1, 0}, {-2.9f, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld p;
        SceneObject& part = p.object("Part", {0, 0});
        part.transform().setOwnScale(c.scale);
        // Both branches need the cast, because the conditional operator finds no common type for
        // two sibling classes.
        Shape& shape = c.box ? static_cast<Shape&>(p.box(part, {1, 1}, false))
                             : static_cast<Shape&>(p.circle(part, 0.5f, false));
        shape.offset = c.offset;
        SceneObject& dot = p.object("Dot", c.probeAt);
        p.circle(dot, 0.01f, true);
        p.steps();
        EXPECT_EQ(!p.takeLog().empty(), c.touches);
    }
}

TEST(PhysicsBodyTest, ChildShapesRideTheNearestPhysicsBodyAbove) {
    PhysicsWorld p;
    SceneObject& hero = p.object("Hero", {0, 0});
    PhysicsBody& rb = p.body(hero, Type::Free);
    SceneObject& hand = p.world.createObject("Hand", &hero);
    hand.transform().setLocalPosition({1, 0, 0});
    // Hand is created directly in the world to get a parent, so it has to be given its probe here;
    // PhysicsWorld::object would have added one.
    hand.add<PhysicsProbe>();
    p.circle(hand, 0.2f, false);
    SceneObject& coin = p.object("Coin", {3, 0});
    p.circle(coin, 0.1f, true);
    p.steps();
    auto* physics = PhysicsSystem::of(p.world);
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->bodyCount(), 2u);  // Hero's (with Hand's circle) and Coin's still body
    // Hand starts at 1 and Coin is at 3. After one step Hand is at 2, still clear of the summed
    // radii of 0.3, and after two it is on the coin.
    rb.setVelocity({50, 0});              // one unit a step: the hand reaches the coin after two steps
    p.steps(2);
    EXPECT_EQ(p.takeLog(), (Strings{"Hand>Coin:enter", "Coin>Hand:enter"}));
}

TEST(PhysicsBodyTest, SceneFilesSetThePhysicsFields) {
    PhysicsWorld p;
    ASSERT_TRUE(p.game.loadSceneFile(std::string(TINT_FIXTURES) + "/physics_bodies.json"));
    SceneObject* hero = p.world.findByName("Hero");
    SceneObject* wall = p.world.findByName("Wall");
    ASSERT_TRUE(hero && wall);
    auto* rb = hero->find<PhysicsBody>();
    auto* circle = hero->find<CircleShape>();
    auto* box = wall->find<BoxShape>();
    ASSERT_TRUE(rb && circle && box);
    EXPECT_EQ(rb->motion, Type::Driven);
    EXPECT_EQ(rb->drag, 2.5f);
    EXPECT_EQ(rb->mass, 3.f);
    EXPECT_TRUE(circle->trigger());
    EXPECT_EQ(circle->radius, 0.25f);
    EXPECT_EQ(circle->offset, (Vec2{0, 0.1f}));
    EXPECT_FALSE(box->trigger());
    EXPECT_EQ(box->size, (Vec2{3, 0.5f}));
    EXPECT_EQ(box->offset, (Vec2{0.5f, 0}));
}

TEST(PhysicsBodyTest, AnUnknownBodyTypeFailsTheLoadNamingTheField) {
    TempFolder folder;
    auto file = folder / "physics_bad_body_type.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load reads it.
    std::ofstream(file) << R"({"objects": [{"name": "Hero", "components": [)"
                           R"({"type": "PhysicsBody", "motion": "floating"}]}]})";
    PhysicsWorld p;
    Strings lines;
    auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(p.game.loadSceneFile(file));
    // Put back before the assertions: the sink writes to a local vector by reference, and a
    // failing ASSERT_EQ returns at once, which would leave the log with a dangling sink.
    Log::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    for (const char* part : {"physics_bad_body_type.json", "Hero", "motion", "floating"})
        EXPECT_NE(lines[0].find(part), std::string::npos) << lines[0];
}

TEST(PhysicsBodyTest, RemovalAndSceneLoadsLeaveNoBodiesBehind) {
    PhysicsWorld p;
    ASSERT_TRUE(p.game.loadSceneFile(std::string(TINT_FIXTURES) + "/physics_bodies.json"));
    p.steps();
    // This pointer is used again after the second load, so the test relies on the physics system
    // staying with the world when the scene changes.
    auto* physics = PhysicsSystem::of(p.world);
    EXPECT_EQ(physics->bodyCount(), 2u);
    p.world.remove(*p.world.findByName("Wall"));
    p.steps();
    EXPECT_EQ(physics->bodyCount(), 1u);
    ASSERT_TRUE(p.game.loadSceneFile(std::string(TINT_FIXTURES) + "/physics_bodies.json"));
    // The old scene's bodies must be gone as soon as the load returns; the new ones are built by
    // the step that follows, which brings the count back to 2.
    EXPECT_EQ(physics->bodyCount(), 0u);
    p.steps();
    EXPECT_EQ(physics->bodyCount(), 2u);
}

namespace {
// The change is a plain function pointer, so the lambdas in the table can't capture and must work
// through the two arguments.
struct ReshapeCase {
    const char* name;
    void (*change)(SceneObject& part, Shape& shape);
};
}  // namespace

// A built fixture stands until something it was made from changes; each change must reach it, and
// a shape shrunk to nothing (or to a size that is not a number) touches nothing without harm.
TEST(PhysicsBodyTest, ChangesAfterTheFirstStepsReachTheFixture) {
    // The box's right edge starts at 0.5, short of the dot at 1.2. Every change brings it to 1.5:
    // a width of 3 reaches half of that, and an offset or a parent move of 1 shifts the edge by 1.
    const ReshapeCase cases[] = {
        {"box size written directly",
         [](SceneObject&, Shape& c) {
             static_cast<BoxShape&>(c).size = {3, 1};
         }},
        {"box size set",
         [](SceneObject&, Shape& c) {
             static_cast<BoxShape&>(c).setSize({3, 1});
         }},
        {"offset written directly",
         [](SceneObject&, Shape& c) {
             c.offset = {1, 0};
         }},
        {"object scaled",
         [](SceneObject& o, Shape&) {
             o.transform().setOwnScale({3, 1, 1});
         }},
        {"parent moved",
         [](SceneObject& o, Shape&) {
             o.parent()->transform().setPosition({1, 0, 0});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld p;
        SceneObject& holder = p.object("Holder", {0, 0});
        SceneObject& part = p.world.createObject("Part", &holder);
        part.add<PhysicsProbe>();
        BoxShape& box = p.box(part, {1, 1}, false);
        SceneObject& dot = p.object("Dot", {1.2f, 0});
        p.circle(dot, 0.01f, true);
        // Lets the fixture be built and settle first, so that the later contact can come only from
        // the change.
        p.steps(3);
        EXPECT_TRUE(p.takeLog().empty());
        c.change(part, box);
        p.steps();
        EXPECT_EQ(p.takeLog(), (Strings{"Part>Dot:enter", "Dot>Part:enter"}));
    }
}

TEST(PhysicsBodyTest, AShapeOfNoSizeTouchesNothingUntilItGrows) {
    // The dot lies on the wall's centre, so a shape with any real area would touch it. One zero
    // side is enough to leave no shape, as 0 by 5 shows.
    for (Vec2 size : {Vec2{0, 0}, Vec2{0, 5}, Vec2{NAN, 1}, Vec2{INFINITY, 1}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        PhysicsWorld p;
        SceneObject& wall = p.object("Wall", {0, 0});
        BoxShape& box = p.box(wall, size, false);
        SceneObject& dot = p.object("Dot", {0, 0});
        p.circle(dot, 0.1f, true);
        p.steps(2);
        EXPECT_TRUE(p.takeLog().empty());
        // Written straight to the field, without the setter, and the next step must still pick it
        // up.
        box.size = {1, 1};
        p.steps();
        EXPECT_EQ(p.takeLog(), (Strings{"Wall>Dot:enter", "Dot>Wall:enter"}));
    }
}
