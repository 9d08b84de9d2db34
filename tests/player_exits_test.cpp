/*
 * Checks how exits show their remaining keys as rows of separate lock objects, and how taking a
 * key redraws those rows. The number of keys still needed is one class variable, Exit::keycount,
 * so it applies to all exits in the scene. Some tests set it and then call keyChange() themselves;
 * others touch a key, which lowers the count and sets off the redraw. Locks vanish at once and
 * come back after a delay, so counts are read on both sides of a wait.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "objects/Exit.h"
#include "objects/Key.h"
#include "player_fixture.h"

namespace {
struct LockSeen {
    float x, y, angle;
};

class Exits : public PlayerScene {
  protected:
    void SetUp() override {
        load("player_exits.json");
        start();
    }
    // Locks within half a unit of the exit's cell, left to right or bottom to top.
    std::vector<LockSeen> locksAround(const char* exitName) {
        tint::Vec3 at = named(exitName).transform().position();
        std::vector<LockSeen> found;
        // Locks already marked for removal are skipped, so a redraw reads as empty straight after
        // keyChange(), before any frame has run.
        for (auto& o : world().objects())
            if (o->name() == "Lock" && !o->removalPending()) {
                tint::Vec3 p = o->transform().position();
                // The reach of 0.8 on both axes takes in the outer locks of a three-key row, which
                // sit 0.72 from the middle.
                if (std::abs(p.x - at.x) < 0.8f && std::abs(p.y - at.y) < 0.8f)
                    found.push_back({p.x - at.x, p.y - at.y, o->transform().angles().z});
            }
        // A row lies along one axis and the other offset is about 0, so the sum orders horizontal
        // and vertical rows alike.
        std::sort(found.begin(), found.end(),
                  [](const LockSeen& a, const LockSeen& b) { return a.x + a.y < b.x + b.y; });
        return found;
    }
    Exit& exitNamed(const char* name) { return *named(name).find<Exit>(); }
};

float normalised(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}
}  // namespace

TEST_F(Exits, LocksAreLaidOutForOneToThreeKeysInTheFourOrientations) {
    struct Case {
        int rotation;
        bool alongY;
        float turnedTo;
        float lockAngle;
        const char* picture;
    };
    const Case cases[] = {{0, false, 0, 0, "exit_white_classic"},
                          {90, true, 270, 270, "exit_white_reversed"},
                          {180, false, 0, 0, "exit_white_reversed"},
                          {270, true, 90, 90, "exit_white_reversed"}};
    const std::vector<std::vector<float>> offsets = {{}, {0}, {-0.45f, 0.45f}, {-0.72f, 0, 0.72f}};
    for (const Case& c : cases)
        for (int keys = 0; keys <= 3; ++keys) {
            std::string name = "Exit" + std::to_string(c.rotation) + "_" + std::to_string(keys);
            SCOPED_TRACE(name);
            EXPECT_FLOAT_EQ(normalised(named(name.c_str()).transform().angles().z), c.turnedTo);
            EXPECT_EQ(named(name.c_str()).find<tint::SpriteDisplay>()->sprite.name, c.picture);
            auto locks = locksAround(name.c_str());
            // Has to stop the test on a mismatch, since the loop uses the lock index to read the
            // expected offsets too.
            ASSERT_EQ(locks.size(), offsets[keys].size());
            for (std::size_t i = 0; i < locks.size(); ++i) {
                EXPECT_NEAR(c.alongY ? locks[i].y : locks[i].x, offsets[keys][i], 1e-4);
                EXPECT_NEAR(c.alongY ? locks[i].x : locks[i].y, 0, 1e-4);
                EXPECT_FLOAT_EQ(normalised(locks[i].angle), c.lockAngle);
            }
        }
}

TEST_F(Exits, AnExitOffTheQuarterTurnsKeepsItsPictureAndShowsNoLocks) {
    EXPECT_FLOAT_EQ(normalised(named("Exit45_3").transform().angles().z), 45);
    EXPECT_TRUE(locksAround("Exit45_3").empty());
}

TEST_F(Exits, EachKeyTakenRemovesTheLocksAndPutsBackThoseStillClosed) {
    Exit& exit = exitNamed("Exit0_3");
    struct Step {
        int keycountAfter;
        int can;
        std::size_t locks;
    };
    for (const Step& s : {Step{2, 3, 2}, Step{1, 2, 1}, Step{0, 1, 0}}) {
        SCOPED_TRACE(s.keycountAfter);
        // The count must be lowered before keyChange() reads it. While the locks are away the look
        // number is the new count plus one: 2 keys left gives 3, then 0 and two locks after the
        // wait.
        Exit::keycount = s.keycountAfter;
        exit.keyChange();
        EXPECT_TRUE(locksAround("Exit0_3").empty());
        EXPECT_EQ(can("Exit0_3"), s.can);
        seconds(0.45);
        EXPECT_EQ(can("Exit0_3"), 0);
        EXPECT_EQ(locksAround("Exit0_3").size(), s.locks);
    }
    Exit::keycount = -1;
    exit.keyChange();
    EXPECT_EQ(can("Exit0_3"), 0);
}

TEST_F(Exits, TwoQuickKeysLeaveOnlyTheLocksStillClosed) {
    Exit& exit = exitNamed("Exit0_3");
    Exit::keycount = 2;
    exit.keyChange();
    // The second key comes while the first redraw is still waiting. After 0.8 s in all both waits
    // are over, and one lock must stand, not 2 + 1.
    seconds(0.2);
    Exit::keycount = 1;
    exit.keyChange();
    seconds(0.6);
    EXPECT_EQ(locksAround("Exit0_3").size(), 1u);
}

TEST_F(Exits, AKeyCountsOnceAndRedrawsTheLocksOfEveryExitKind) {
    seconds(0.1);
    Exit::keycount = 2;
    auto* key = named("KeyA").find<Key>();
    key->onMeetStart(named("Toucher"));
    key->onMeetStart(named("Toucher"));
    EXPECT_EQ(Exit::keycount, 1);
    EXPECT_EQ(can("KeyA"), 1);
    EXPECT_EQ(can("Gate"), 2);
    EXPECT_EQ(can("GreenGate"), 2);
    // The taken key is removed during this wait, so the pointer to it must not be used afterwards.
    seconds(0.55);
    EXPECT_EQ(world().findByName("KeyA"), nullptr);
    EXPECT_EQ(locksAround("Gate").size(), 1u);
    EXPECT_EQ(locksAround("GreenGate").size(), 1u);
}

TEST_F(Exits, KeysBobWithinTheirAmplitudeAndStopOnceTaken) {
    auto* key = named("KeyB").find<Key>();
    EXPECT_GE(key->Amp, 0.08f);
    EXPECT_LE(key->Amp, 0.11f);
    EXPECT_EQ(key->freq, 5);  // what the fixture's seed draws from 4 and 5
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 120; ++i) {
        game->run(1);
        float y = named("KeyB").transform().position().y - key->StartPos.y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest, key->Amp, 0.01f);
    EXPECT_NEAR(lowest, -key->Amp, 0.01f);
    key->onMeetStart(named("Toucher"));
    float y = named("KeyB").transform().position().y;
    // Short enough that the taken key still exists and can be looked up by name.
    seconds(0.2);
    EXPECT_EQ(named("KeyB").transform().position().y, y);
}
