/*
 * Checks how a FollowPath follower reacts to contacts with portals and the PinkWin star, and to
 * direct calls of LoseKey1, Death and Rab. Tests put a walker on a small loop, report contacts to
 * the world by hand, then run frames and look at position, speed and counters. A portal jump sets
 * the speed to 0 at once and brings the follower out at the partner portal later, so the checks
 * before and after seconds() see different stages of it.
 */
#include <gtest/gtest.h>

#include "monsters_world.h"
#include "platform/physics/CircleShape.h"
#include "platform/scene/TemplateCache.h"
#include "player/Player.h"

using namespace tint;
using namespace monsters_test;

namespace {
constexpr int kFps = 60;

// world refers into game, so game has to be declared first.
struct ContactTest : ::testing::Test {
    HeadlessGame game{{}};
    World& world = game.world();
    std::map<std::string, SceneObject*> portals;

    void SetUp() override {
        const char* tags[] = {"GhostPortalBlue1",  "GhostPortalBlue2", "GhostPortalGreen1",
                              "GhostPortalGreen2", "GhostPortalRed1",  "GhostPortalRed2"};
        // x grows before it is used, so the portals stand at x = -4, -2, 0, 2, 4 and 6. That is
        // far more apart than the 0.1 outAt allows, and at height 4 they are clear of the walker's
        // unit square.
        float x = -6;
        for (const char* tag : tags) portals[tag] = &object(world, tag, {x += 2, 4, 0}, tag);
    }
    // A follower walking a long loop slowly, so contacts decide where it is.
    FollowPath& walker(const std::function<void(FollowPath&)>& setup = {}) {
        auto& p = path(world, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, PathTypes::loop);
        auto& f = follower(world, &p, setup);
        game.run(2);
        return f;
    }
    // The contact goes straight to the world, so the follower need not be near the portal. The tag
    // must be one of the six from SetUp, since operator[] would add a null pointer for another.
    void touch(FollowPath& f, const char* tag) { world.dispatchMeetStart(f.object(), *portals[tag]); }
    Vec3 portalAt(const char* tag) { return portals[tag]->transform().position(); }
    // Out at the partner portal: a few frames of walking on at most.
    bool outAt(FollowPath& f, const char* tag) {
        Vec3 d = f.transform().position() - portalAt(tag);
        return d.x * d.x + d.y * d.y < 0.1f * 0.1f;
    }
    // Rounds to whole frames, so 0.85 s is 51; a bare cast could lose a frame when the product
    // falls just below a whole number.
    void seconds(double s) { game.run(static_cast<int>(s * kFps + 0.5)); }
};
}  // namespace

// A counter above 0 uses up contacts before a jump, but each colour counts differently: blue at
// both portals, green at portal 2, red at portal 1. With IgnoreRed = 1, meeting portal 2 changes
// nothing; portal 1 takes the counter to 0, and the next contact with portal 2 jumps.
TEST_F(ContactTest, IgnoreCountersCountTheContactsTheirColourAllows) {
    struct Case {
        const char* name;
        std::function<void(FollowPath&)> setup;
        std::vector<const char*> contacts;  // the last one is the one that may jump
        bool jumps;
        const char* landsAt;
    };
    const Case cases[] = {
        {"blue 2: two passes, then a jump",
         [](FollowPath& f) { f.IgnoreBlue = 2; },
         {"GhostPortalBlue1", "GhostPortalBlue2", "GhostPortalBlue1"},
         true,
         "GhostPortalBlue2"},
        {"green 1 met only at portal 1 never counts down",
         [](FollowPath& f) { f.IgnoreGreen = 1; },
         {"GhostPortalGreen1", "GhostPortalGreen1", "GhostPortalGreen1"},
         false,
         nullptr},
        {"green 1 counted down at portal 2",
         [](FollowPath& f) { f.IgnoreGreen = 1; },
         {"GhostPortalGreen2", "GhostPortalGreen1"},
         true,
         "GhostPortalGreen2"},
        {"red 1 ignores portal 2 until portal 1 counted it down",
         [](FollowPath& f) { f.IgnoreRed = 1; },
         {"GhostPortalRed2", "GhostPortalRed2", "GhostPortalRed1", "GhostPortalRed2"},
         true,
         "GhostPortalRed1"},
        {"fresh follower jumps at once", {}, {"GhostPortalRed2"}, true, "GhostPortalRed1"},
    };
    for (const auto& c : cases) {
        auto& f = walker(c.setup);
        for (std::size_t i = 0; i + 1 < c.contacts.size(); ++i) {
            touch(f, c.contacts[i]);
            EXPECT_NE(f.speed, 0) << c.name << ": contact " << i << " was not ignored";
        }
        // Read before the last contact, because a jump also moves the target on by one point. The
        // loop has four points, so 3 wraps to 0.
        int before = f.pointInPath->CurrentIndex();
        touch(f, c.contacts.back());
        EXPECT_EQ(f.speed == 0, c.jumps) << c.name;
        seconds(0.85);
        if (c.jumps) {
            EXPECT_TRUE(outAt(f, c.landsAt)) << c.name;
            EXPECT_EQ(f.pointInPath->CurrentIndex(), (before + 1) % 4) << c.name;
            EXPECT_NE(f.speed, 0) << c.name;
        }
        world.remove(f.object());
        game.run(1);
    }
}

TEST_F(ContactTest, EachColourIsUsedOnceAndOthersStayOpen) {
    auto& f = walker();
    touch(f, "GhostPortalBlue1");
    EXPECT_EQ(f.IgnoreBlue, -5);
    touch(f, "GhostPortalBlue2");  // during the jump: counted away from 0, no second jump
    EXPECT_EQ(f.IgnoreBlue, -6);
    seconds(0.9);
    EXPECT_EQ(f.blueUsed(), 1);
    EXPECT_TRUE(outAt(f, "GhostPortalBlue2"));
    float walking = f.speed;
    // Blue is spent, so this contact changes neither speed nor counter, while the green one after
    // it must still jump.
    touch(f, "GhostPortalBlue1");
    EXPECT_EQ(f.speed, walking);
    EXPECT_EQ(f.IgnoreBlue, -6);
    touch(f, "GhostPortalGreen2");
    EXPECT_EQ(f.greenUsed(), 1);  // green and red flags are set when the jump starts
    EXPECT_EQ(f.speed, 0);
    seconds(0.9);
    EXPECT_TRUE(outAt(f, "GhostPortalGreen1"));
    touch(f, "GhostPortalRed1");
    seconds(0.9);
    EXPECT_TRUE(outAt(f, "GhostPortalRed2"));
    EXPECT_EQ(f.redUsed(), 1);
}

TEST_F(ContactTest, BlueJumpShowsEnteringComingOutAndKeys) {
    for (int keys : {0, 1}) {
        auto& f = walker([keys](FollowPath& f) { f.keyStart = keys; });
        touch(f, "GhostPortalBlue1");
        // can() gives 4 on entering without a key and 5 with one, 6 on coming out, then 0 or 1 for
        // walking on without or with a key.
        EXPECT_EQ(can(f), keys ? 5 : 4);
        seconds(0.8);
        EXPECT_EQ(can(f), 6);
        game.run(2);
        EXPECT_EQ(can(f), keys ? 1 : 0);
        world.remove(f.object());
    }
}

TEST_F(ContactTest, AMissingPartnerPortalLeavesTheFollowerWhereItStopped) {
    // The map keeps its pointer to the removed portal, so this test must not use that tag again.
    world.remove(*portals["GhostPortalGreen2"]);
    game.run(1);
    auto& f = walker();
    Vec3 stopped = f.transform().position();
    touch(f, "GhostPortalGreen1");
    seconds(0.8);
    EXPECT_EQ(f.transform().position(), stopped);
    seconds(0.1);
    EXPECT_NE(f.transform().position(), stopped);  // walks on to its next point
}

TEST_F(ContactTest, PinkMonsterLosesKeysDownBelowZero) {
    auto& f = walker([](FollowPath& f) { f.keyStart = 2; });
    f.LoseKey1();
    EXPECT_EQ(f.keyCount, 1);
    EXPECT_EQ(can(f), 1);
    f.LoseKey1();
    EXPECT_EQ(f.keyCount, 0);
    // Losing the last key shows 2 for about a second: still there after 0.95 s, back to 0 after
    // 1.05 s.
    EXPECT_EQ(can(f), 2);
    seconds(0.95);
    EXPECT_EQ(can(f), 2);
    seconds(0.1);
    EXPECT_EQ(can(f), 0);
    f.LoseKey1();
    EXPECT_EQ(f.keyCount, -1);
    seconds(1.5);
    EXPECT_EQ(can(f), 0);
}

TEST_F(ContactTest, DeathStopsAtOnceLeavesRemainsAndGoesHalfASecondLater) {
    auto& f = walker([&](FollowPath& f) {
        f.speed = 2;
        f.DestroyMonster = {"pink_monster_remains", world.templates().get("pink_monster_remains", "test")};
    });
    tint::ObjRef fObject(&f.object());  // outlives a removal
    auto& shape = f.object().add<CircleShape>();
    f.collider2D = &shape;
    seconds(0.2);
    Vec3 where = f.transform().position();
    f.Death();
    EXPECT_EQ(can(f), 3);
    EXPECT_EQ(f.speed, 0);
    EXPECT_FALSE(shape.enabled());
    // Death adds the remains during the call, so they are the newest object and have to be picked
    // up before another is added.
    ObjRef remains(world.objects().back().get());
    EXPECT_EQ(remains->transform().position(), where);
    // A whole second of frames at game speed 0 leaves the follower in place, which shows that the
    // delay runs on game time. Once time moves again, the removal falls between 0.45 and 0.55 s.
    world.time().setGameSpeed(0);
    game.run(kFps);
    EXPECT_TRUE(static_cast<bool>(fObject));
    world.time().setGameSpeed(1);
    seconds(0.45);
    EXPECT_TRUE(static_cast<bool>(fObject));
    EXPECT_EQ(f.transform().position(), where);
    seconds(0.1);
    EXPECT_FALSE(static_cast<bool>(fObject));
    EXPECT_TRUE(alive(remains));
}

TEST_F(ContactTest, GuideVanishesAThirdOfASecondAfterRab) {
    auto& f = walker([](FollowPath& f) { f.rab = f.anim; });
    tint::ObjRef fObject(&f.object());  // outlives a removal
    f.Rab();
    f.Rab();  // the exit may start it twice; the first to finish removes the guide
    EXPECT_EQ(f.speed, 0);
    EXPECT_EQ(can(f), 1);
    // This is 18 frames, and the next wait adds 3, so the removal must fall between 0.3 and 0.35
    // s.
    seconds(0.3);
    EXPECT_TRUE(static_cast<bool>(fObject));
    seconds(0.05);
    EXPECT_FALSE(static_cast<bool>(fObject));
}

TEST_F(ContactTest, AFollowerReachingPinkWinMakesThePlayerLose) {
    auto& star = object(world, "Pink Win", {}, "PinkWin");
    auto& f = walker();
    world.dispatchMeetStart(f.object(), star);  // nobody tagged "Player": nothing happens
    auto& character = object(world, "Character", {5, 5, 0}, "Player");
    auto& player = character.add<Player>();
    game.run(1);
    // With the player present a portal contact leaves deathAllowed at 1, so it is the star that
    // starts the loss. The star counts even though this contact has just begun a blue jump.
    world.dispatchMeetStart(f.object(), *portals["GhostPortalBlue1"]);
    EXPECT_EQ(player.deathAllowed(), 1);
    world.dispatchMeetStart(f.object(), star);
    EXPECT_EQ(player.deathAllowed(), 0);  // the lose sequence has begun
}
