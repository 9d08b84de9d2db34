#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "physics_probe.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

using namespace tint;
using Strings = std::vector<std::string>;
using Type = Rigidbody2D::BodyType;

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
    const ForceCase cases[] = {
        {"plain", 2, 0, {10, 0}, 0.1f, 0.002f, 0.1f, 0.004f},
        {"heavier", 4, 0, {10, 0}, 0.05f, 0.001f, 0.05f, 0.002f},
        {"damped", 2, 5, {10, 0}, 0.1f / 1.1f, 0.002f / 1.1f, 0.1f / 1.21f, 0.002f / 1.1f + 0.002f / 1.21f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld p;
        GameObject& o = p.object("Body", {0, 0});
        Rigidbody2D& rb = p.body(o, Type::Dynamic);
        rb.mass = c.mass;
        rb.linearDamping = c.damping;
        p.circle(o, 0.5f, false);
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
    GameObject& o = p.object("Body", {0, 0});
    Rigidbody2D& rb = p.body(o, Type::Dynamic);
    rb.setVelocity({3, -1});
    EXPECT_EQ(rb.velocity(), (Vec2{3, -1}));
    p.steps();
    EXPECT_NEAR(o.transform().position().x, 0.06f, 1e-6);
    EXPECT_NEAR(o.transform().position().y, -0.02f, 1e-6);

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
        GameObject& shape = p.object("Shape", {0, 0});
        shape.transform().setLocalScale(c.scale);
        Collider2D& collider = c.box ? static_cast<Collider2D&>(p.box(shape, {1, 1}, false))
                                     : static_cast<Collider2D&>(p.circle(shape, 0.5f, false));
        collider.offset = c.offset;
        GameObject& dot = p.object("Dot", c.probeAt);
        p.circle(dot, 0.01f, true);
        p.steps();
        EXPECT_EQ(!p.takeLog().empty(), c.touches);
    }
}

TEST(PhysicsBodyTest, ChildCollidersRideTheNearestRigidbodyAbove) {
    PhysicsWorld p;
    GameObject& hero = p.object("Hero", {0, 0});
    Rigidbody2D& rb = p.body(hero, Type::Dynamic);
    GameObject& hand = p.world.createObject("Hand", &hero);
    hand.transform().setLocalPosition({1, 0, 0});
    hand.addComponent<PhysicsProbe>();
    p.circle(hand, 0.2f, false);
    GameObject& coin = p.object("Coin", {3, 0});
    p.circle(coin, 0.1f, true);
    p.steps();
    auto* physics = PhysicsSystem::of(p.world);
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->bodyCount(), 2u);  // Hero's (with Hand's circle) and Coin's still body
    rb.setVelocity({50, 0});              // one unit a step: the hand reaches the coin after two steps
    p.steps(2);
    EXPECT_EQ(p.takeLog(), (Strings{"Hand>Coin:enter", "Coin>Hand:enter"}));
}

TEST(PhysicsBodyTest, SceneFilesSetThePhysicsFields) {
    PhysicsWorld p;
    ASSERT_TRUE(p.game.loadSceneFile(std::string(TINT_FIXTURES) + "/physics_bodies.json"));
    GameObject* hero = p.world.findByName("Hero");
    GameObject* wall = p.world.findByName("Wall");
    ASSERT_TRUE(hero && wall);
    auto* rb = hero->getComponent<Rigidbody2D>();
    auto* circle = hero->getComponent<CircleCollider2D>();
    auto* box = wall->getComponent<BoxCollider2D>();
    ASSERT_TRUE(rb && circle && box);
    EXPECT_EQ(rb->bodyType, Type::Kinematic);
    EXPECT_EQ(rb->linearDamping, 2.5f);
    EXPECT_EQ(rb->mass, 3.f);
    EXPECT_TRUE(circle->trigger());
    EXPECT_EQ(circle->radius, 0.25f);
    EXPECT_EQ(circle->offset, (Vec2{0, 0.1f}));
    EXPECT_FALSE(box->trigger());
    EXPECT_EQ(box->size, (Vec2{3, 0.5f}));
    EXPECT_EQ(box->offset, (Vec2{0.5f, 0}));
}

TEST(PhysicsBodyTest, AnUnknownBodyTypeFailsTheLoadNamingTheField) {
    auto file = std::filesystem::temp_directory_path() / "physics_bad_body_type.json";
    std::ofstream(file) << R"({"objects": [{"name": "Hero", "components": [)"
                           R"({"type": "Rigidbody2D", "bodyType": "floating"}]}]})";
    PhysicsWorld p;
    Strings lines;
    auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(p.game.loadSceneFile(file));
    Log::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    for (const char* part : {"physics_bad_body_type.json", "Hero", "bodyType", "floating"})
        EXPECT_NE(lines[0].find(part), std::string::npos) << lines[0];
    std::filesystem::remove(file);
}

TEST(PhysicsBodyTest, RemovalAndSceneLoadsLeaveNoBodiesBehind) {
    PhysicsWorld p;
    ASSERT_TRUE(p.game.loadSceneFile(std::string(TINT_FIXTURES) + "/physics_bodies.json"));
    p.steps();
    auto* physics = PhysicsSystem::of(p.world);
    EXPECT_EQ(physics->bodyCount(), 2u);
    p.world.remove(*p.world.findByName("Wall"));
    p.steps();
    EXPECT_EQ(physics->bodyCount(), 1u);
    ASSERT_TRUE(p.game.loadSceneFile(std::string(TINT_FIXTURES) + "/physics_bodies.json"));
    EXPECT_EQ(physics->bodyCount(), 0u);
    p.steps();
    EXPECT_EQ(physics->bodyCount(), 2u);
}

namespace {
struct ReshapeCase {
    const char* name;
    void (*change)(GameObject& shape, Collider2D& collider);
};
}  // namespace

// A built fixture stands until something it was made from changes; each change must reach it, and
// a collider shrunk to nothing (or to a size that is not a number) touches nothing without harm.
TEST(PhysicsBodyTest, ChangesAfterTheFirstStepsReachTheFixture) {
    const ReshapeCase cases[] = {
        {"box size written directly",
         [](GameObject&, Collider2D& c) {
             static_cast<BoxCollider2D&>(c).size = {3, 1};
         }},
        {"box size set",
         [](GameObject&, Collider2D& c) {
             static_cast<BoxCollider2D&>(c).setSize({3, 1});
         }},
        {"offset written directly",
         [](GameObject&, Collider2D& c) {
             c.offset = {1, 0};
         }},
        {"object scaled",
         [](GameObject& o, Collider2D&) {
             o.transform().setLocalScale({3, 1, 1});
         }},
        {"parent moved",
         [](GameObject& o, Collider2D&) {
             o.parent()->transform().setPosition({1, 0, 0});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld p;
        GameObject& holder = p.object("Holder", {0, 0});
        GameObject& shape = p.world.createObject("Shape", &holder);
        shape.addComponent<PhysicsProbe>();
        BoxCollider2D& box = p.box(shape, {1, 1}, false);
        GameObject& dot = p.object("Dot", {1.2f, 0});
        p.circle(dot, 0.01f, true);
        p.steps(3);
        EXPECT_TRUE(p.takeLog().empty());
        c.change(shape, box);
        p.steps();
        EXPECT_EQ(p.takeLog(), (Strings{"Shape>Dot:enter", "Dot>Shape:enter"}));
    }
}

TEST(PhysicsBodyTest, AColliderOfNoSizeTouchesNothingUntilItGrows) {
    for (Vec2 size : {Vec2{0, 0}, Vec2{0, 5}, Vec2{NAN, 1}, Vec2{INFINITY, 1}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        PhysicsWorld p;
        GameObject& wall = p.object("Wall", {0, 0});
        BoxCollider2D& box = p.box(wall, size, false);
        GameObject& dot = p.object("Dot", {0, 0});
        p.circle(dot, 0.1f, true);
        p.steps(2);
        EXPECT_TRUE(p.takeLog().empty());
        box.size = {1, 1};
        p.steps();
        EXPECT_EQ(p.takeLog(), (Strings{"Wall>Dot:enter", "Dot>Wall:enter"}));
    }
}
