#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "flow/Levels.h"
#include "monsters/FollowPath.h"
#include "objects/Book.h"
#include "objects/Force.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/BoxShape.h"
#include "player/Player.h"
#include "solver/RouteSteering.h"

using namespace tint;

// The monster and level-object levels, played headless with the real physics and rules. A route is
// a list of grid cells (column,row) that the joystick steers to one after the other; "w30" stands
// still for 30 frames, and "j5,3" walks into the portal on that cell until the jump carries the
// character away.
namespace {
enum class Outcome { Win, Lose, Neither };

struct LevelRun {
    int level;
    const char* route;
    Outcome outcome;
    std::function<void(World&)> check;
    int frames = 4000;
};

struct Grid {
    int width = 0, height = 0;
    Vec2 centre(int column, int row) const {
        return {static_cast<float>(column) - (width - 1) / 2.0f,
                (height - 1) / 2.0f - static_cast<float>(row)};
    }
};

Grid gridOf(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.level", level);
    std::ifstream in(std::string(TINT_SOURCE_ASSETS) + "/levels/classic/" + name);
    Grid grid;
    bool inGrid = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') {
            inGrid = line.rfind("[grid]", 0) == 0;
            continue;
        }
        if (!inGrid || line.find_first_not_of(' ') == std::string::npos) continue;
        grid.width = std::max(grid.width, static_cast<int>(line.size()));
        ++grid.height;
    }
    return grid;
}

// The route as the shared pilot's points: "w30" waits, "j5,3" jumps.
class RouteDriver {
  public:
    RouteDriver(const Grid& grid, const std::string& route) {
        std::vector<RouteSteering::Point> points;
        std::istringstream words(route);
        for (std::string w; words >> w;) {
            RouteSteering::Point p;
            if (w[0] == 'w') {
                p.kind = RouteSteering::Point::Wait;
                p.frames = std::stoi(w.substr(1));
            } else {
                if (w[0] == 'j') {
                    p.kind = RouteSteering::Point::Jump;
                    w.erase(0, 1);
                }
                auto comma = w.find(',');
                p.at = grid.centre(std::stoi(w.substr(0, comma)), std::stoi(w.substr(comma + 1)));
            }
            points.push_back(p);
        }
        steering_ = RouteSteering(std::move(points));
    }

    std::size_t step() const { return steering_.next(); }
    // The last cell often wins before it is reached: the pickup's trigger is met first.
    bool atLastStep() const { return steering_.atLastPoint(); }

    // The joystick for this frame, from where the character stands.
    Vec2 steer(World& world) {
        SceneObject* player = world.firstTagged("Player");
        return player ? steering_.steer(player->transform().position().xy()) : Vec2{};
    }

  private:
    RouteSteering steering_;
};

int count(World& world, const char* tag) {
    return static_cast<int>(world.allTagged(tag).size());
}

// ROUTE_DEBUG=1 prints where the character and the followers are twice a second, for tuning a route.
void trace(World& world, int frame, const RouteDriver& driver) {
    std::printf("%5d step %zu:", frame, driver.step());
    for (auto& o : world.objects()) {
        if (!o->activeInTree() || (o->tag() != "Player" && !o->find<FollowPath>())) continue;
        Vec3 p = o->transform().position();
        std::printf(" %s(%.1f,%.1f)", o->tag().c_str(), p.x, p.y);
    }
    std::printf("\n");
}

void play(const LevelRun& run) {
    SCOPED_TRACE("classic level " + std::to_string(run.level) + ", route " + run.route);
    HeadlessGame game({});
    ASSERT_TRUE(game.loadScene(run.level + 8));
    World& world = game.world();
    RouteDriver driver(gridOf(run.level), run.route);
    for (int frame = 0; frame < run.frames && Levels::level == 1 && world.firstTagged("Player"); ++frame) {
        world.input().setAxes(driver.steer(world));
        world.input().setAxesOverride(true);
        game.run(1);
        if (std::getenv("ROUTE_DEBUG") && frame % 30 == 0) trace(world, frame, driver);
    }
    if (std::getenv("ROUTE_DEBUG")) std::printf("frames %d\n", game.framesRun());
    game.run(60);  // the win or lose sequence plays out
    bool won = Levels::level > 1;
    bool lost = world.firstTagged("Player") == nullptr;
    if (run.outcome == Outcome::Win) {
        EXPECT_TRUE(won) << "not won";
        EXPECT_FALSE(lost) << "lost";
        EXPECT_TRUE(driver.atLastStep()) << "won before the route's end";
    } else {
        EXPECT_EQ(lost, run.outcome == Outcome::Lose) << "lost";
        EXPECT_FALSE(won) << "won";
    }
    if (run.check) run.check(world);
}
}  // namespace

TEST(MonsterLevels, CandiesBehindThePinkMonstersBack) {
    play({20,
          "5,1 5,3 3,3 5,3 5,5 4,5 4,7 7,7 7,5 9,5 9,3 7,3 7,1 11,1 11,3 13,3 13,1 17,1 16,1 16,3 17,3 17,7 "
          "17,3 16,3 16,1 13,1 13,3 11,3 11,4 11,7 13,7",
          Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "Sweet"), 0); }});
}

TEST(MonsterLevels, AWhiteCharacterCatchesMinionsOfEveryColour) {
    play({21,
          "13,7 13,5 9,5 9,3 w400 9,5 7,5 7,7 4,7 4,5 3,5 3,3 w400 3,5 4,5 4,7 7,7 7,5 13,5 13,7 15,7 15,3 "
          "w400",
          Outcome::Win, [](World& w) {
              EXPECT_EQ(count(w, "BlueMinion") + count(w, "RedMinion") + count(w, "GreenMinion"), 0);
          }});
}

TEST(MonsterLevels, RedCatchesGreenMinionsAndDiesOfTheRedOne) {
    auto redAndGreenGone = [](World& w) {
        EXPECT_EQ(Force::color, 2);
        EXPECT_EQ(count(w, "GreenMinion"), 0);
        EXPECT_EQ(count(w, "RedMinion"), 1);
    };
    play({22, "5,1 5,3 7,3 7,5 10,5 10,7 5,7 10,7 10,5 13,5 13,4 15,4 15,5 17,5 17,7 12,7", Outcome::Win,
          redAndGreenGone});
    play({22, "5,1 5,3 9,3 w400", Outcome::Lose, [](World& w) {
              EXPECT_EQ(count(w, "RedMinion"), 1);  // not caught: it killed the red character
              EXPECT_EQ(count(w, "GreenMinion"), 2);
          }});
}

TEST(MonsterLevels, ClonesAreCarriedThroughBlueWallsToTheHoles) {
    play(
        {23, "1,5 1,1 5,1 5,3 10,3 w150 12,3 12,7 12,3 15,3 15,1 15,5 17,5 17,3", Outcome::Win, [](World& w) {
             EXPECT_EQ(count(w, "Clone"), 0);
             EXPECT_EQ(Player::hasClone, 0);
         }});
}

TEST(MonsterLevels, BooksOpenTheirWallsAndRedTouchingRedLoses) {
    play({24, "5,1 5,3 5,2 7,2 7,3 9,3 9,5 7,5 7,7 17,7 17,5 15,5 14,5 14,3 17,3 17,1", Outcome::Win,
          [](World& w) {
              EXPECT_EQ(count(w, "StenaBook"), 0);
              EXPECT_EQ(count(w, "Book"), 0);
          }});
    play({24, "5,1 5,3 5,2 7,2 7,3 9,3 9,5 15,5", Outcome::Lose, [](World& w) {
              EXPECT_EQ(Book::color, 2);  // the red book started last
              EXPECT_EQ(Force::color, 2);
              EXPECT_EQ(count(w, "StenaBook"), 0);  // the red walls went all the same
          }});
}

TEST(MonsterLevels, HalfWallsCloseBehindTheCharacter) {
    play({25, "7,1 7,3 9,3 13,3 17,3 17,1 17,3 15,3 15,5 15,7 7,7", Outcome::Win, [](World& w) {
              int closed = 0;
              for (auto* half : w.allTagged("Polu Stena"))
                  if (!half->find<BoxShape>()->trigger()) ++closed;
              EXPECT_EQ(closed, 3);  // the three passed; the one down from the first key's room is still open
              EXPECT_EQ(count(w, "Polu Stena"), 4);
          }});
    play({25, "7,1 1,1", Outcome::Neither,
          [](World& w) {
              EXPECT_GT(w.firstTagged("Player")->transform().position().x, -3.0f);  // blocked on the far side
          },
          300});
}

TEST(MonsterLevels, PortalPairsOfEveryColourTakeTheCharacterOnce) {
    play({26, "4,1 j4,3 10,1 10,3 j6,3 17,1 17,3 j12,3 w250 15,5 15,7 6,7", Outcome::Win, [](World& w) {
              for (const char* tag :
                   {"PortalBlue1", "PortalBlue2", "PortalGreen1", "PortalGreen2", "PortalRed1", "PortalRed2"})
                  EXPECT_EQ(count(w, tag), 0) << tag;
              EXPECT_EQ(Force::color, 1);
          }});
}

TEST(MonsterLevels, ThePinkMonsterLosesItsKeysAndIsDefeated) {
    play({27, "4,7 4,5 1,5 1,1 3,1 3,3 w150 17,3 17,1 15,1 15,3 9,3 9,5 w600", Outcome::Win,
          [](World& w) { EXPECT_EQ(count(w, "PinkMonster"), 0); }});
    play({27, "4,7 4,5 9,5 w600", Outcome::Lose, [](World& w) {
              ASSERT_EQ(count(w, "PinkMonster"), 1);
              EXPECT_EQ(w.firstTagged("PinkMonster")->find<FollowPath>()->keyCount, 2);
          }});
}

TEST(MonsterLevels, ThePinkMonsterReachingTheStarLoses) {
    auto monsterStands = [](World& w) { EXPECT_EQ(count(w, "PinkMonster"), 1); };
    play({28, "1,5 4,5 4,7 17,7", Outcome::Win, [](World& w) { EXPECT_EQ(count(w, "PinkMonster"), 0); }});
    play({28, "w1500", Outcome::Lose, monsterStands});  // it walked all the way to the star
    play({28, "1,5 4,5 4,7 8,7 8,5 9,5 9,3 13,3 w600", Outcome::Lose, [&](World& w) {
              EXPECT_EQ(Force::color, 1);  // green meets the green-eyed monster
              monsterStands(w);
          }});
}

TEST(MonsterLevels, MinionsCrossGhostPortalsOnceEachAfterTheContactsTheyIgnore) {
    play({29, "9,3 10,3 w400 9,3 9,7 4,7 4,5 3,5 3,3 2,3 w400 3,3 3,5 7,5 7,7 14,7 14,5 15,5 15,3 16,3 w400",
          Outcome::Win, [](World& w) {
              EXPECT_EQ(count(w, "BlueMinion") + count(w, "GreenMinion") + count(w, "RedMinion"), 0);
          }});
}

TEST(MonsterLevels, GhostPortalsInTheLevelCountTheirIgnoresAndJumpOnce) {
    HeadlessGame game({});
    ASSERT_TRUE(game.loadScene(29 + 8));
    World& world = game.world();
    auto follower = [&](const char* tag) { return world.firstTagged(tag)->find<FollowPath>(); };
    game.run(600);  // ten seconds: more than a round of every room
    for (const char* tag : {"BlueMinion", "GreenMinion", "RedMinion"}) {
        FollowPath* f = follower(tag);
        EXPECT_EQ(f->blueUsed() + f->greenUsed() + f->redUsed(), 1) << tag;
        EXPECT_GT(f->speed, 0) << tag;  // walking on after the jump
    }
    EXPECT_EQ(follower("BlueMinion")->blueUsed(), 1);
    EXPECT_EQ(follower("GreenMinion")->greenUsed(), 1);
    EXPECT_EQ(follower("RedMinion")->redUsed(), 1);
    EXPECT_EQ(follower("GreenMinion")->IgnoreGreen, -5);
    EXPECT_EQ(follower("RedMinion")->IgnoreRed, -5);
}
