/*
 * Builds portals, candies, pills, clones and minions in code and checks what happens when each is
 * used, touched or caught. The usual course is the same: the animator's "can" changes at once, the
 * object stays for a moment so that its animation can be seen, and then it is removed. Each delay
 * is pinned from both sides, by a check shortly before the removal and one shortly after. Touches
 * are sent straight to the world, so nothing has to move or collide.
 */
#include <gtest/gtest.h>

#include "monsters_world.h"
#include "objects/Clone.h"
#include "objects/Minions.h"
#include "objects/Portal.h"
#include "objects/Sweet.h"
#include "objects/Tabletka.h"
#include "platform/physics/BoxShape.h"
#include "platform/scene/TemplateCache.h"
#include "platform/view/SpriteDisplay.h"

using namespace tint;
using namespace monsters_test;

namespace {
constexpr int kFps = 60;

struct PickupTest : ::testing::Test {
    HeadlessGame game{{}};
    World& world = game.world();
    // Bare objects are enough for the player and the minion, since the touch tests only pass them
    // to dispatchMeetStart; their tags tell them apart.
    SceneObject& player = object(world, "Player", {}, "Player");
    SceneObject& minion = object(world, "Minion", {}, "BlueMinion");

    // Adding 0.5 before the cast rounds to the nearest frame: 0.45 seconds is 27 frames and 0.1 is
    // 6.
    void seconds(double s) { game.run(static_cast<int>(s * kFps + 0.5)); }

    std::vector<SpriteRef> looks(const char* prefix, int n) {
        std::vector<SpriteRef> all;
        for (int i = 0; i < n; ++i) all.push_back({prefix + std::to_string(i)});
        return all;
    }
    // Draws the look many times over and counts each index, checking the sprite shown matches.
    template <class T>
    std::vector<int> lookCounts(T& pickup, std::vector<SpriteRef> T::*skins, int n, int draws) {
        // The extra slot at the end collects indexes outside the list: with n = 7, both -1 and 7
        // are counted in slot 7.
        std::vector<int> counts(static_cast<std::size_t>(n) + 1, 0);
        // The template keyword is required because the type of pickup depends on T.
        auto* renderer = pickup.object().template find<SpriteDisplay>();
        for (int i = 0; i < draws; ++i) {
            // Calling the hook directly repeats the draw without a new object or a frame for each
            // one.
            pickup.onFirstFrame();
            int k = pickup.WhatSkin;
            counts[static_cast<std::size_t>(k >= 0 && k < n ? k : n)]++;
            EXPECT_EQ(renderer->sprite, (pickup.*skins)[static_cast<std::size_t>(k)]);
        }
        return counts;
    }
};
}  // namespace

TEST_F(PickupTest, UsedPortalClosesAndGoesAfterSevenTenths) {
    auto& a = object(world, "Blue 1", {1, 2, 0}, "PortalBlue1");
    a.add<Looks>();
    auto& portal = add<Portal>(a, [&](Portal& p) { p.anim = a.find<Looks>(); });
    ObjRef held(&a);
    // The portal takes over its y in its first frame, so the check has to wait for it.
    game.run(1);
    EXPECT_EQ(portal.y, 2);
    portal.Used();
    portal.Used();  // both ends of the pair are told; a second call changes nothing
    EXPECT_EQ(can(portal), 1);
    // 39 frames after use the portal is still there, and after 45 it is gone, which puts the
    // removal around 0.7 seconds.
    seconds(0.65);
    EXPECT_TRUE(alive(held));
    seconds(0.1);
    EXPECT_FALSE(alive(held));
}

TEST_F(PickupTest, CandyAndPillTakeOneTouchOfThePlayer) {
    struct Case {
        const char* name;
        std::function<Component&(SceneObject&, Looks&, BoxShape&)> make;
        // The "can" value expected after the player's touch; it differs between the two pickups.
        int eaten;
    };
    const Case cases[] = {
        {"candy",
         [](SceneObject& o, Looks& anim, BoxShape& box) -> Component& {
             return add<Sweet>(o, [&](Sweet& s) {
                 s.anim = &anim;
                 s.box = &box;
             });
         },
         2},
        {"pill",
         [](SceneObject& o, Looks& anim, BoxShape& box) -> Component& {
             return add<Tabletka>(o, [&](Tabletka& t) {
                 t.anim = &anim;
                 t.box = &box;
             });
         },
         1},
    };
    for (const auto& c : cases) {
        auto& o = object(world, c.name);
        o.add<SpriteDisplay>();
        auto& anim = o.add<Looks>();
        auto& box = add<BoxShape>(o, [](BoxShape& b) { b.triggerOn = true; });
        // Made last, because the component is given pointers to the animator and the box when it
        // is added.
        c.make(o, anim, box);
        ObjRef held(&o);
        game.run(1);
        float r = anim.getFloat("random");
        EXPECT_GE(r, 0) << c.name;
        EXPECT_LE(r, 1) << c.name;
        // The minion goes first: its touch must leave the box on, or the player could no longer
        // take the pickup.
        world.dispatchMeetStart(o, minion);
        EXPECT_TRUE(box.enabled()) << c.name;
        world.dispatchMeetStart(o, player);
        EXPECT_FALSE(box.enabled()) << c.name;
        EXPECT_EQ(anim.getInteger("can"), c.eaten) << c.name;
        seconds(0.45);
        EXPECT_TRUE(alive(held)) << c.name;
        seconds(0.1);
        EXPECT_FALSE(alive(held)) << c.name;
    }
}

TEST_F(PickupTest, CandyAndCloneLooksComeEquallyOften) {
    // A fixed seed gives the same draws on every run, so the limits below cannot fail by chance
    // now and then.
    world.random().seed(20240);
    auto& candyObject = object(world, "Candy");
    candyObject.add<SpriteDisplay>();
    auto& candy = add<Sweet>(candyObject, [&](Sweet& s) { s.sweetSkins = looks("sweet_", 7); });
    auto& cloneObject = object(world, "Clone");
    cloneObject.add<SpriteDisplay>();
    auto& clone = add<Clone>(cloneObject, [&](Clone& c) { c.cloneSkins = looks("clone_", 8); });
    struct Tally {
        const char* name;
        std::vector<int> counts;
        int n;
    };
    // 8400 divides evenly by both list sizes: 1200 draws are expected for each candy look and 1050
    // for each clone look. The limits are then 960 to 1440 and 840 to 1260.
    const int draws = 8400;
    for (const auto& t : {Tally{"candy", lookCounts(candy, &Sweet::sweetSkins, 7, draws), 7},
                          Tally{"clone", lookCounts(clone, &Clone::cloneSkins, 8, draws), 8}}) {
        EXPECT_EQ(t.counts[static_cast<std::size_t>(t.n)], 0) << t.name << ": a look outside the list";
        double expected = static_cast<double>(draws) / t.n;
        for (int k = 0; k < t.n; ++k) {  // about 6 standard deviations either way
            EXPECT_GT(t.counts[static_cast<std::size_t>(k)], expected * 0.8) << t.name << " look " << k;
            EXPECT_LT(t.counts[static_cast<std::size_t>(k)], expected * 1.2) << t.name << " look " << k;
        }
    }
}

TEST_F(PickupTest, PickedUpCloneShowsItsAnimationAndGoes) {
    auto& o = object(world, "Clone", {}, "Clone");
    o.add<SpriteDisplay>();
    o.add<Looks>();
    auto& clone = add<Clone>(o, [&](Clone& c) { c.cloneSkins = looks("clone_", 8); });
    ObjRef held(&o);
    game.run(1);
    EXPECT_EQ(o.find<SpriteDisplay>()->sprite, clone.cloneSkins[static_cast<std::size_t>(clone.WhatSkin)]);
    clone.Death();
    EXPECT_EQ(can(clone), 1);
    seconds(0.45);
    EXPECT_TRUE(alive(held));
    seconds(0.1);
    EXPECT_FALSE(alive(held));
}

TEST_F(PickupTest, CaughtMinionStopsShowsItsEffectAndGoes) {
    // Values 0, 1 and 2 each pick one of the three effects; 5 stands for a value that matches
    // none, where the minion must still go but without an effect.
    for (int what : {0, 1, 2, 5}) {
        auto& p = path(world, {{0, 0}, {3, 0}});
        auto& f = follower(
            world, &p, [](FollowPath& f) { f.speed = 1; }, "RedMinion");
        auto& o = f.object();
        auto& box = add<BoxShape>(o, [](BoxShape& b) { b.triggerOn = true; });
        auto effect = [&](const char* name) {
            return TemplateRef{name, world.templates().get(name, "test")};
        };
        auto& m = add<Minions>(o, [&](Minions& m) {
            m.anim = f.anim;
            m.followPath = &f;
            m.collider2D = &box;
            m.whatMinion = what;
            m.Minion0 = effect("minion_effect_blue");
            m.Minion1 = effect("minion_effect_red");
            m.Minion2 = effect("minion_effect_green");
        });
        ObjRef held(&o);
        // The minion is caught while its follower is running, so the position check near the end
        // can show that it really stopped.
        seconds(0.5);
        std::size_t before = world.objects().size();
        Vec3 caughtAt = o.transform().position();
        m.Destroy();
        EXPECT_FALSE(box.enabled());
        EXPECT_FALSE(f.enabled());
        EXPECT_EQ(can(m), 1);
        // The caught minion still counts as an object here, so the total grows by the effect
        // alone.
        EXPECT_EQ(world.objects().size(), before + (what <= 2 ? 1 : 0)) << what;
        if (what <= 2) {
            const char* names[] = {"Minion Effect Blue", "Minion Effect Red", "Minion Effect Green"};
            // The newest object is last in the list, so back() is the effect just spawned.
            EXPECT_EQ(world.objects().back()->name(), names[what]);
            EXPECT_EQ(world.objects().back()->transform().position(), caughtAt);
        }
        // With game speed 0 a full second of frames must not use up the delay, so the removal runs
        // on game time. Speed 1 is restored before the remaining half second is measured, and for
        // the next round.
        world.time().setGameSpeed(0);
        game.run(kFps);
        EXPECT_TRUE(alive(held));
        world.time().setGameSpeed(1);
        seconds(0.45);
        EXPECT_EQ(o.transform().position(), caughtAt);
        EXPECT_TRUE(alive(held));
        seconds(0.1);
        EXPECT_FALSE(alive(held));
    }
}
