/*
 * Checks which object pairs the physics reports as enter, stay and exit, and when. The tests build
 * a scene with PhysicsWorld, step it, and compare the drained probe log with the exact expected
 * sequence, so a missing, extra or misplaced hook fails. They cover movement by velocity and by
 * position, several shapes on one object, pairs ended by switching off or removal, hooks that
 * change the scene while pairs are being reported, and a trigger that becomes solid.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_probe.h"
#include "platform/core/World.h"

using namespace tint;
using Strings = std::vector<std::string>;

namespace {
using Type = PhysicsBody::Motion;

std::size_t count(const Strings& log, const std::string& entry) {
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
}

// Two circles of radius 0.5 closing at 0.2 units per step from 2.1 apart: they overlap from step
// 6 to step 15 and part at step 16, whichever of them moves and however.
struct MoverCase {
    const char* name;
    void (*setUp)(PhysicsWorld&, SceneObject& a, SceneObject& b);
    void (*move)(SceneObject& a, SceneObject& b, int step);  // before the step
};

const MoverCase kMovers[] = {
    {"dynamic body by velocity vs still trigger",
     [](PhysicsWorld& p, SceneObject& a, SceneObject& b) {
         // 10 units/s over a step of 1/50 s is 0.2 units, the pace the position-moved cases set by
         // hand.
         p.body(a, Type::Free).setVelocity({10, 0});
         p.circle(a, 0.5f, false);
         p.circle(b, 0.5f, true);
     },
     [](SceneObject&, SceneObject&, int) {}},
    {"plain shape moved by position vs still trigger",
     [](PhysicsWorld& p, SceneObject& a, SceneObject& b) {
         p.circle(a, 0.5f, false);
         p.circle(b, 0.5f, true);
     },
     [](SceneObject& a, SceneObject&, int step) {
         a.transform().setPosition({-2.1f + 0.2f * step, 0, 0});
     }},
    {"driven trigger and plain shape both moved by position",
     [](PhysicsWorld& p, SceneObject& a, SceneObject& b) {
         p.body(a, Type::Driven);
         p.circle(a, 0.5f, true);
         p.circle(b, 0.5f, false);
     },
     [](SceneObject& a, SceneObject& b, int step) {
         // Both sides go 0.1 towards each other, so the distance still shrinks by 0.2 a step.
         a.transform().setPosition({-2.1f + 0.1f * step, 0, 0});
         b.transform().setPosition({-0.1f * step, 0, 0});
     }},
};
}  // namespace

TEST(PhysicsTriggerTest, PairsEnterOnceStayEveryStepAndExitOnceWhateverMoves) {
    for (const auto& c : kMovers) {
        SCOPED_TRACE(c.name);
        PhysicsWorld p;
        SceneObject& a = p.object("A", {-2.1f, 0});
        SceneObject& b = p.object("B", {0, 0});
        c.setUp(p, a, b);
        for (int step = 1; step <= 20; ++step) {
            c.move(a, b, step);
            p.steps();
            SCOPED_TRACE(step);
            Strings expected;
            // The radii add up to 1. After step 5 the centres are 2.1 - 1.0 = 1.1 apart and after
            // step 6 they are 0.9 apart, so the pair begins. After step 15 they are 0.9 apart on
            // the far side, and after step 16 they are 1.1 apart.
            if (step == 6) expected = {"A>B:enter", "B>A:enter"};
            if (step > 6 && step <= 15) expected = {"A>B:stay", "B>A:stay"};
            if (step == 16) expected = {"A>B:exit", "B>A:exit"};
            // On the remaining steps expected stays empty, so a hook that comes early, late or
            // twice fails here too.
            EXPECT_EQ(p.takeLog(), expected);
        }
    }
}

TEST(PhysicsTriggerTest, OneEntryPerObjectPairAndAChildShapeIsItsOwnObject) {
    PhysicsWorld p;
    SceneObject& hero = p.object("Hero", {0, 0});
    p.body(hero, Type::Free);
    p.circle(hero, 0.3f, false);
    // Both of Hero's circles overlap Door, which spans -0.1 to 0.9, yet the log must hold a single
    // Hero entry: pairs are counted by object, not by shape.
    p.circle(hero, 0.5f, true);
    // Made without object(), which takes no parent, so the probe is added by hand. It has no body
    // of its own but is still reported under its own name.
    SceneObject& feet = p.world.createObject("Feet", &hero);
    feet.add<PhysicsProbe>();
    p.circle(feet, 0.2f, true);
    SceneObject& door = p.object("Door", {0.4f, 0});
    p.box(door, {1, 1}, true);
    p.steps();
    // Hero's own shapes, and Feet on Hero's body, never pair among themselves.
    EXPECT_EQ(p.takeLog(),
              (Strings{"Hero>Door:enter", "Door>Hero:enter", "Feet>Door:enter", "Door>Feet:enter"}));
    p.steps();
    EXPECT_EQ(p.takeLog(), (Strings{"Hero>Door:stay", "Door>Hero:stay", "Feet>Door:stay", "Door>Feet:stay"}));
}

namespace {
struct EndCase {
    const char* name;
    void (*end)(World&, SceneObject& door, Shape& shape);
    int framesWithoutStep;  // 0: the ending is followed by a physics step
    Strings expected;
};
}  // namespace

TEST(PhysicsTriggerTest, SwitchingOffDeactivatingOrRemovingEndsThePair) {
    // A door that is switched off or deactivated still exists and hears its own exit. A removed
    // door does not, so those rows expect Hero's side alone.
    const EndCase cases[] = {
        {"shape switched off",
         [](World&, SceneObject&, Shape& c) { c.setEnabled(false); },
         0,
         {"Hero>Door:exit", "Door>Hero:exit"}},
        {"object deactivated",
         [](World&, SceneObject& d, Shape&) { d.setActive(false); },
         0,
         {"Hero>Door:exit", "Door>Hero:exit"}},
        {"object removed before a step",
         [](World& w, SceneObject& d, Shape&) { w.remove(d); },
         0,
         {"Hero>Door:exit"}},
        {"object removed with no step before the removal",
         [](World& w, SceneObject& d, Shape&) { w.remove(d); },
         1,
         {"Hero>Door:exit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld p;
        SceneObject& hero = p.object("Hero", {0, 0});
        p.body(hero, Type::Free);
        p.circle(hero, 0.5f, true);
        SceneObject& door = p.object("Door", {0.5f, 0});
        Shape& shape = p.box(door, {1, 1}, true);
        p.steps(2);
        // Drops the enter and stay entries, leaving just what the ending causes.
        p.takeLog();
        c.end(p.world, door, shape);
        // The field is used as a flag. A frame of length 0 runs no physics step, so the exit has
        // to come from the removal itself.
        if (c.framesWithoutStep)
            p.world.frame(0);
        else
            p.steps();
        EXPECT_EQ(p.takeLog(), c.expected);
        // The exit must not be repeated by later steps.
        p.steps(3);
        EXPECT_TRUE(p.takeLog().empty());
    }
}

TEST(PhysicsTriggerTest, HooksThatRemoveOrDeactivateSkipTheRestOfThatPairsRound) {
    PhysicsWorld p;
    SceneObject& hero = p.object("Hero", {0, 0});
    p.body(hero, Type::Free);
    p.circle(hero, 0.5f, true);
    SceneObject& book = p.object("Book", {0.3f, 0});
    p.circle(book, 0.2f, true);
    SceneObject& key = p.object("Key", {-0.3f, 0});
    p.circle(key, 0.2f, true);
    // Hero's entry into Book removes Book and hides Key before their own entries run.
    hero.find<PhysicsProbe>()->onEnterDo = [&](SceneObject& other) {
        // Hero also enters Key at the end of the test, when book refers to an object already gone.
        // The name check keeps that entry from touching it.
        if (other.name() != "Book") return;
        p.world.remove(book);
        key.setActive(false);
    };
    p.steps();
    // Book's removal at the end of the frame ends the pair; Key's pair never began.
    EXPECT_EQ(p.takeLog(), (Strings{"Hero>Book:enter", "Hero>Book:exit"}));
    p.steps();
    EXPECT_EQ(p.takeLog(), Strings{});
    // Key has not moved and still overlaps Hero, so becoming active is enough to begin the pair,
    // with an enter rather than a stay.
    key.setActive(true);
    p.steps();
    EXPECT_EQ(p.takeLog(), (Strings{"Hero>Key:enter", "Key>Hero:enter"}));
}

TEST(PhysicsTriggerTest, StillObjectsPairOnlyThroughATrigger) {
    PhysicsWorld p;
    // Wall spans -0.5 to 0.5, Block 0 to 1 and Portal -1.1 to -0.1. Wall overlaps both others,
    // while Block and Portal miss each other by 0.1, so the one pair with a trigger in it is Wall
    // and Portal.
    SceneObject& wall = p.object("Wall", {0, 0});
    p.box(wall, {1, 1}, false);
    SceneObject& block = p.object("Block", {0.5f, 0});
    p.box(block, {1, 1}, false);
    SceneObject& portal = p.object("Portal", {-0.6f, 0});
    p.box(portal, {1, 1}, true);
    p.steps();
    EXPECT_EQ(p.takeLog(), (Strings{"Wall>Portal:enter", "Portal>Wall:enter"}));
}

TEST(PhysicsTriggerTest, ATriggerTurnedSolidBlocksFromThenOn) {
    PhysicsWorld p;
    SceneObject& hero = p.object("Hero", {-2, 0});
    PhysicsBody& rb = p.body(hero, Type::Free);
    p.circle(hero, 0.5f, false);
    SceneObject& wall = p.object("Wall", {0, 0});
    BoxShape& box = p.box(wall, {1, 4}, true);
    rb.setVelocity({5, 0});
    p.steps(40);  // 4 units: straight through the trigger
    EXPECT_NEAR(hero.transform().position().x, 2, 1e-3);
    Strings log = p.takeLog();
    // Counted instead of compared as a whole, because the number of stays in between does not
    // matter here.
    EXPECT_EQ(count(log, "Hero>Wall:enter"), 1u);
    EXPECT_EQ(count(log, "Hero>Wall:exit"), 1u);

    // Hero is at 2, clear of the wall, when the shape changes. Unblocked, the way back would end
    // at 2 - 4 = -2, so stopping near 1 shows that the wall now holds.
    box.setTrigger(false);
    rb.setVelocity({-5, 0});
    p.steps(40);
    float x = hero.transform().position().x;
    EXPECT_GT(x, 0.99f);  // stopped at the wall's face (0.5) plus the radius
    EXPECT_LT(x, 1.05f);
    EXPECT_TRUE(p.takeLog().empty());  // two solid shapes make no trigger pair
}
