/*
 * Drives a headless World frame by frame and checks in what order components get their hooks, how
 * lookups follow activation, renaming and removal, and when removals and scene loads take effect.
 * The tests build objects by hand or from core_hooks.json, step time with game.run(n) and compare
 * what the HookProbe components wrote to one static log. That log outlives a single test, so the
 * fixture clears it in SetUp(), and takeLog() empties it so that the next comparison sees only
 * newer hooks.
 */
#include <gtest/gtest.h>

#include "core_probe.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessGame.h"

using namespace tint;

namespace {
std::string fixture(const char* name) {
    return std::string(TINT_FIXTURES) + "/" + name;
}

struct CoreTest : ::testing::Test {
    // Must stay declared before `world`: members are initialised in declaration order, and the
    // reference below binds to this game's World.
    HeadlessGame game{{}};
    World& world = game.world();
    void SetUp() override { HookProbe::log().clear(); }
    std::vector<std::string> takeLog() { return std::exchange(HookProbe::log(), {}); }
};
}  // namespace

TEST_F(CoreTest, LoadRunsEveryCreationBeforeAnyFirstFrame) {
    ASSERT_TRUE(game.loadSceneFile(fixture("core_hooks.json")));
    // Each object gets creation and enabling together before the next one starts, parent before
    // child. Hidden is missing here because it is inactive in the file and gets no hooks until it
    // is switched on.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"A:create", "A:enable", "A1:create", "A1:enable",
                                                   "B:create", "B:enable"}));
    game.run(1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"A:first", "A1:first", "B:first"}));
    game.run(1);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(CoreTest, LateActivationRunsCreationEnablingThenFirstFrame) {
    ASSERT_TRUE(game.loadSceneFile(fixture("core_hooks.json")));
    game.run(1);
    // Throws away the entries of the load and the first frame, so that the comparisons below start
    // with Hidden's own hooks.
    takeLog();
    SceneObject* hidden = nullptr;
    // findByName passes over inactive objects, so Hidden has to be picked out of the full list,
    // which holds them too.
    for (auto& o : world.objects())
        if (o->name() == "Hidden") hidden = o.get();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(world.allTagged("Thing").size(), 3u);  // the inactive one is not found
    hidden->setActive(true);
    // Both hooks run inside setActive(), before any frame; the first-frame hook waits for the next
    // run().
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"Hidden:create", "Hidden:enable"}));
    EXPECT_EQ(world.allTagged("Thing").size(), 4u);
    game.run(1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"Hidden:first"}));
    hidden->setActive(false);
    hidden->setActive(true);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"Hidden:disable", "Hidden:enable"}));  // created once
}

TEST_F(CoreTest, DeactivatingAParentHidesChildrenFromTagSearch) {
    ASSERT_TRUE(game.loadSceneFile(fixture("core_hooks.json")));
    SceneObject* a = world.findByName("A");
    // Only A is switched off, yet its child A1 drops out of the name lookup as well, and the tag
    // lookup moves on to B.
    a->setActive(false);
    EXPECT_EQ(world.findByName("A1"), nullptr);
    EXPECT_EQ(world.firstTagged("Thing")->name(), "B");
    EXPECT_TRUE(world.firstTagged("Thing")->hasTag("Thing"));
}

TEST_F(CoreTest, DisabledComponentGetsNoFrameHooksButItsRoutinesGoOn) {
    SceneObject& o = world.createObject("Solo");
    auto& probe = o.add<HookProbe>();
    probe.startRoutine(probe.countEvery(0.1, 3, false));
    EXPECT_EQ(probe.counter, 1);  // the first step ran at once
    probe.setEnabled(false);
    game.run(60);
    // One step ran inside startRoutine and the 60 frames bring the other three, 1 + 3 = 4,
    // although the component has been disabled since before the first frame.
    EXPECT_EQ(probe.counter, 4);
    auto log = takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Solo:first"), 0);
}

TEST_F(CoreTest, RemovalTakesEffectAtTheEndOfTheFrame) {
    SceneObject& o = world.createObject("Doomed");
    o.setTag("Thing");
    auto& probe = o.add<HookProbe>();
    probe.removeSelfOnFrame = true;
    // Both references are taken before the frame so that they can be asked afterwards; `o` and
    // `probe` themselves must not be used once the object is removed.
    ObjRef ref(&o);
    Ref<HookProbe> probeRef(&probe);
    world.createObject("Child", &o).add<HookProbe>();
    game.run(1);
    auto log = takeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "Doomed:after-remove"), log.end());
    // Removing the parent takes the child along: Child gets its own remove hook though nobody
    // asked for its removal.
    EXPECT_NE(std::find(log.begin(), log.end(), "Child:remove"), log.end());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(world.firstTagged("Thing"), nullptr);
}

TEST_F(CoreTest, RoutineEndsWithItsObject) {
    SceneObject& o = world.createObject("Timer");
    auto& probe = o.add<HookProbe>();
    // Ten steps half a second apart outlast the two frames, so the routine is still waiting when
    // its object is removed.
    probe.startRoutine(probe.countEvery(0.5, 10, false));
    game.run(2);
    world.remove(o);
    game.run(120);  // nothing may resume into the removed object (the sanitizer build checks)
    EXPECT_EQ(world.scheduler().count(), 0u);
}

TEST_F(CoreTest, ExceptionInAHookIsLoggedWithNamesAndTheGameGoesOn) {
    std::vector<std::string> lines;
    // setSink returns the sink it replaces. It is put back before the assertions, because a
    // failing ASSERT leaves the test at once and the lambda refers to the local `lines`.
    auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    SceneObject& o = world.createObject("Faulty");
    o.add<HookProbe>().failOnFrame = true;
    auto& good = world.createObject("Fine").add<HookProbe>();
    good.startRoutine(good.countEvery(0.01, 100, false));
    game.run(3);
    Log::setSink(previous);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("HookProbe on 'Faulty'"), std::string::npos) << lines[0];
    // The first step at startRoutine already makes the counter 1, so only a value above 1 shows
    // that frames went on after the failure.
    EXPECT_GT(good.counter, 1);
}

TEST_F(CoreTest, SceneLoadIsARequestCarriedOutAfterTheFrame) {
    ASSERT_TRUE(game.loadSceneFile(fixture("core_hooks.json")));
    game.run(1);
    // The reference is tied to this very object and not to its name, so it reads as gone later
    // although the reloaded scene has a B again.
    ObjRef b(world.findByName("B"));
    world.scenes().loadFile(fixture("core_hooks.json"), "again");
    EXPECT_TRUE(b);  // still there: the request waits for the end of the frame
    game.run(1);
    EXPECT_FALSE(b);
    EXPECT_EQ(world.scenes().activeName(), "again");
    EXPECT_NE(world.findByName("B"), nullptr);  // built fresh
}

TEST_F(CoreTest, ObjectsKeptAcrossLoadsSurvive) {
    SceneObject& music = world.createObject("Music");
    world.keepAcrossLoads(music);
    ObjRef ref(&music);
    ASSERT_TRUE(game.loadSceneFile(fixture("core_hooks.json")));
    // A second load shows that the keep mark is not used up by the first one.
    ASSERT_TRUE(game.loadSceneFile(fixture("core_hooks.json")));
    EXPECT_TRUE(ref);
}

TEST_F(CoreTest, ReferencesBetweenObjectsResolveByName) {
    ASSERT_TRUE(game.loadSceneFile(fixture("core_hooks.json")));
    auto* a = world.findByName("A")->find<HookProbe>();
    // No frame has run yet, so the name was resolved during the load, even though B's creation
    // hook comes after A's.
    ASSERT_TRUE(a->other);
    EXPECT_EQ(a->other->name(), "B");
    EXPECT_EQ(world.findByPath("A/A1")->name(), "A1");
}

TEST_F(CoreTest, TransformHierarchyAndEulerQuaternion) {
    SceneObject& parent = world.createObject("P");
    parent.transform().setPosition({2, 0, 0});
    parent.transform().setLocalAngles({0, 0, 90});
    SceneObject& child = world.createObject("C", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    // The parent's quarter turn about z carries the local (1, 0, 0) to (0, 1, 0); adding the
    // parent's (2, 0, 0) gives (2, 1, 0).
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    Quat q = parent.transform().rotation();
    // A turn of 90 degrees about z has z = sin 45 and w = cos 45, both the square root of one
    // half.
    EXPECT_NEAR(q.z, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-5);
    // The angle has to come back as 270 and not as the equal turn of -90.
    EXPECT_NEAR(Quat::fromEulerDegrees({0, 0, 270}).toEulerDegrees().z, 270, 1e-3);
    // Seen from the parent the world origin lies at (-2, 0, 0); undoing the quarter turn makes
    // that (0, 2, 0), hence a local y of 2.
    child.transform().setPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().localPosition().y, 2, 1e-5);
}

TEST_F(CoreTest, PauseAndQuitHooksReachActiveComponents) {
    ASSERT_TRUE(game.loadSceneFile(fixture("core_hooks.json")));
    takeLog();
    world.appPause();
    // quit() delivers its hook before it returns; no frame is run between it and the log check.
    game.quit();
    auto log = takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:pause"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:quit"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Hidden:pause"), 0);
}

// Lookups by tag and name answer in the world's order and follow every change of the list, and they
// cost what they find: each of 200,000 objects asking for a missing tag must not walk all the others.
TEST_F(CoreTest, LookupsByTagAndNameFollowChangesAndStayLinearInTheObjects) {
    constexpr int kObjects = 200000;
    for (int i = 0; i < kObjects; ++i) world.createObject("k" + std::to_string(i)).setTag("Key");
    int found = 0;
    for (int i = 0; i < kObjects; ++i) {
        // Both lookups miss on purpose. If a miss walked the whole list, each kind would cost
        // 200,000 x 200,000 = 40 billion visits.
        found += world.firstTagged("Red Exit") != nullptr;
        found += world.findByName("missing") != nullptr;
    }
    EXPECT_EQ(found, 0);
    EXPECT_EQ(world.firstTagged("Key")->name(), "k0");
    EXPECT_EQ(world.findByName("k199999")->tag(), "Key");
    EXPECT_EQ(world.allTagged("Key").size(), static_cast<std::size_t>(kObjects));

    world.findByName("k0")->setActive(false);
    EXPECT_EQ(world.firstTagged("Key")->name(), "k1");
    // This tag was asked for and missed many times above, so an earlier miss must not stick once
    // an object takes the tag.
    world.findByName("k5")->setTag("Red Exit");
    EXPECT_EQ(world.firstTagged("Red Exit")->name(), "k5");
    // A rename has to drop the old name and make the new one findable at once, without a frame in
    // between.
    world.findByName("k7")->setName("renamed");
    EXPECT_EQ(world.findByName("k7"), nullptr);
    EXPECT_EQ(world.findByPath("renamed")->tag(), "Key");
    world.remove(*world.findByName("k1"));
    EXPECT_EQ(world.firstTagged("Key")->name(), "k1") << "a removal takes effect at the end of the frame";
    game.run(1);
    EXPECT_EQ(world.firstTagged("Key")->name(), "k2");
    SceneObject& late = world.createObject("late");
    late.setTag("Late");
    EXPECT_EQ(world.firstTagged("Late"), &late);
}
