/*
 * Plays whole levels along scripted routes and checks what is left in the world when a run ends.
 * Each play call names a level, a route, the expected outcome and a check on the final world,
 * usually a count of objects by tag. Several tests pair a winning route with one that stops short
 * or goes elsewhere, so a goal that is met too easily fails as well. The last test plays no route:
 * it loads a scene, lets it run untouched and reads the state of the minions' followers.
 */
#include "monsters/FollowPath.h"
#include "objects/Book.h"
#include "objects/Force.h"
#include "platform/physics/BoxShape.h"
#include "route_pilot.h"

// The monster and level-object levels (demo mazes of the classic series), each played through.
using namespace route_pilot;

TEST(MonsterLevels, CandiesBehindThePinkMonstersBack) {
    play({62,
          "5,1 5,3 3,3 5,3 5,5 4,5 4,7 7,7 7,5 9,5 9,3 7,3 7,1 11,1 11,3 13,3 13,1 17,1 16,1 16,3 17,3 17,7 "
          "17,3 16,3 16,1 13,1 13,3 11,3 11,4 11,7 13,7",
          Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "Sweet"), 0); }});
}

TEST(MonsterLevels, TheMinionGoalIsWonByCatchingEveryMinion) {
    play({31, "6,3 w150 12,3 w400", Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "BlueMinion"), 0); }});
    // Stopping at 9,3 instead of 12,3 leaves one minion uncaught, and the level must then be
    // neither won nor lost.
    play({31, "6,3 w150 9,3 w400", Outcome::Neither, [](World& w) { EXPECT_EQ(count(w, "BlueMinion"), 1); }, 600});
}

TEST(MonsterLevels, RedCatchesGreenMinionsAndDiesOfTheRedOne) {
    // Colour 2 is red. The red minion is still there after the winning route, so the win cannot
    // depend on catching it.
    auto redAndGreenGone = [](World& w) {
        EXPECT_EQ(Force::color, 2);
        EXPECT_EQ(count(w, "GreenMinion"), 0);
        EXPECT_EQ(count(w, "RedMinion"), 1);
    };
    play({33, "5,1 5,3 7,3 7,5 10,5 10,7 5,7 10,7 10,5 13,5 13,4 15,4 15,5 17,5", Outcome::Win,
          redAndGreenGone});
    play({33, "5,1 5,3 9,3 w400", Outcome::Lose, [](World& w) {
              EXPECT_EQ(count(w, "RedMinion"), 1);  // not caught: it killed the red character
              EXPECT_EQ(count(w, "GreenMinion"), 2);
          }});
}

TEST(MonsterLevels, BooksOpenTheirWallsAndRedTouchingRedLoses) {
    play({52, "1,3 6,3 6,5 5,5 6,5 6,1 10,1 10,3 12,3 12,1 17,1", Outcome::Win,
          [](World& w) {
              EXPECT_EQ(count(w, "StenaBook"), 0);
              EXPECT_EQ(count(w, "Book"), 0);
          }});
    play({52, "6,1 6,5 5,5", Outcome::Lose, [](World& w) {
              EXPECT_EQ(Book::color, 2);  // the red book, taken by red
              EXPECT_EQ(Force::color, 2);
              EXPECT_EQ(count(w, "StenaBook"), 0);  // the red walls went all the same
          }});
}

TEST(MonsterLevels, HalfWallsCloseBehindTheCharacter) {
    play({50, "7,1 7,3 9,3 13,3 17,3 17,1 17,3 15,3 15,5 15,7 7,7", Outcome::Win, [](World& w) {
              int closed = 0;
              // A passed half wall is not removed: its box just stops being a trigger. That is why
              // the total stays 4 while three of them count as closed.
              for (auto* half : w.allTagged("Polu Stena"))
                  if (!half->find<BoxShape>()->trigger()) ++closed;
              EXPECT_EQ(closed, 3);  // the three passed; the one down from the first key's room is still open
              EXPECT_EQ(count(w, "Polu Stena"), 4);
          }});
    play({50, "7,1 1,1", Outcome::Neither,
          [](World& w) {
              EXPECT_GT(w.firstTagged("Player")->transform().position().x, -3.0f);  // blocked on the far side
          },
          300});
}

TEST(MonsterLevels, PortalPairsOfEveryColourTakeTheCharacterOnce) {
    // The route makes three jumps, one for each pair. Both ends of a used pair leave the world, so
    // six tags must count zero.
    play({64, "4,1 j4,3 10,1 10,3 j6,3 17,1 17,3 j12,3 w250 15,5 15,7 6,7", Outcome::Win, [](World& w) {
              for (const char* tag :
                   {"PortalBlue1", "PortalBlue2", "PortalGreen1", "PortalGreen2", "PortalRed1", "PortalRed2"})
                  EXPECT_EQ(count(w, tag), 0) << tag;
              EXPECT_EQ(Force::color, 1);
          }});
}

TEST(MonsterLevels, ThePinkMonsterLosesItsKeysAndIsDefeated) {
    play({60, "4,7 4,5 1,5 1,1 3,1 3,3 w150 17,3 17,1 15,1 15,3 9,3 9,5 w600", Outcome::Win,
          [](World& w) { EXPECT_EQ(count(w, "PinkMonster"), 0); }});
    play({60, "4,7 4,5 9,5 w600", Outcome::Lose, [](World& w) {
              // ASSERT leaves this check at once if the monster is gone, before firstTagged is
              // dereferenced. Two keys left on the monster set this losing route apart from the
              // longer winning one.
              ASSERT_EQ(count(w, "PinkMonster"), 1);
              EXPECT_EQ(w.firstTagged("PinkMonster")->find<FollowPath>()->keyCount, 2);
          }});
}

TEST(MonsterLevels, ThePinkMonsterReachingTheStarLoses) {
    auto monsterStands = [](World& w) { EXPECT_EQ(count(w, "PinkMonster"), 1); };
    play({63, "1,5 4,5 4,7 17,7", Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "PinkMonster"), 0); }});
    play({63, "w1500", Outcome::Lose, monsterStands});  // it walked all the way to the star
    play({63, "1,5 4,5 4,7 8,7 8,5 9,5 9,3 13,3 w600", Outcome::Lose, [&](World& w) {
              EXPECT_EQ(Force::color, 1);  // green meets the green-eyed monster
              monsterStands(w);
          }});
}

TEST(MonsterLevels, MinionsCrossGhostPortalsOnceEachAfterTheContactsTheyIgnore) {
    play({36, "9,3 10,3 w400 9,3 9,7 4,7 4,5 3,5 3,3 2,3 w400 3,3 3,5 7,5 7,7 14,7 14,5 15,5 15,3 16,3 w400",
          Outcome::Win, [](World& w) {
              EXPECT_EQ(count(w, "BlueMinion") + count(w, "GreenMinion") + count(w, "RedMinion"), 0);
          }});
}

TEST(MonsterLevels, GhostPortalsInTheLevelCountTheirIgnoresAndJumpOnce) {
    HeadlessGame game({});
    // A scene index is the level number plus 8, so level 36 is scene 44.
    ASSERT_TRUE(game.loadScene(36 + 8));
    World& world = game.world();
    auto follower = [&](const char* tag) { return world.firstTagged(tag)->find<FollowPath>(); };
    game.run(600);  // ten seconds: more than a round of every room
    for (const char* tag : {"BlueMinion", "GreenMinion", "RedMinion"}) {
        FollowPath* f = follower(tag);
        // The sum allows one jump over all three colours, and the checks after the loop say which
        // colour it was. For the blue minion that leaves blue 1, green 0 and red 0.
        EXPECT_EQ(f->blueUsed() + f->greenUsed() + f->redUsed(), 1) << tag;
        EXPECT_GT(f->speed, 0) << tag;  // walking on after the jump
    }
    EXPECT_EQ(follower("BlueMinion")->blueUsed(), 1);
    EXPECT_EQ(follower("GreenMinion")->greenUsed(), 1);
    EXPECT_EQ(follower("RedMinion")->redUsed(), 1);
    // The counters are compared exactly, after 600 frames, so a change to the run length above has
    // to be checked against these values.
    EXPECT_EQ(follower("GreenMinion")->IgnoreGreen, -5);
    EXPECT_EQ(follower("RedMinion")->IgnoreRed, -5);
}
