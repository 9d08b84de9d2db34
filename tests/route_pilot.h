#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "flow/Levels.h"
#include "monsters/FollowPath.h"
#include "platform/headless/HeadlessGame.h"
#include "solver/RouteSteering.h"
#include "steering.h"

// Classic levels played headless with the real physics and rules. A route is a list of grid cells
// (column,row) that the joystick steers to one after the other; "w30" stands still for 30 frames, and
// "j5,3" walks into the portal on that cell until the jump carries the character away.
namespace route_pilot {
using namespace tint;

enum class Outcome { Win, Lose, Neither };

struct LevelRun {
    int level;
    const char* route;
    Outcome outcome;
    std::function<void(World&)> check = {};
    int frames = 4000;
};

// Test names print the level, not the bytes of the run.
inline void PrintTo(const LevelRun& run, std::ostream* os) {
    *os << "classic level " << run.level;
}

struct Grid {
    int width = 0, height = 0;
    Vec2 centre(int column, int row) const {
        return {static_cast<float>(column) - (width - 1) / 2.0f,
                (height - 1) / 2.0f - static_cast<float>(row)};
    }
};

// The grid of a level file, by its path under assets/levels ("classic/047.level").
inline Grid gridOfFile(const std::string& file) {
    std::ifstream in(std::string(TINT_SOURCE_ASSETS) + "/levels/" + file);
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

inline std::string classicFile(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "classic/%03d.level", level);
    return name;
}

inline Grid gridOf(int level) {
    return gridOfFile(classicFile(level));
}

// The route as points of the shared steering pilot (the solver's): "w30" waits, "j5,3" jumps.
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

    bool done() const { return steering_.done(); }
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

inline int count(World& world, const char* tag) {
    return static_cast<int>(world.allTagged(tag).size());
}

// ROUTE_DEBUG=1 prints where the character and the followers are twice a second, for tuning a route.
inline void trace(World& world, int frame, const RouteDriver& driver) {
    std::printf("%5d step %zu:", frame, driver.step());
    for (auto& o : world.objects()) {
        if (!o->activeInTree() || (o->tag() != "Player" && !o->find<FollowPath>())) continue;
        Vec3 p = o->transform().position();
        std::printf(" %s(%.1f,%.1f)", o->tag().c_str(), p.x, p.y);
    }
    std::printf("\n");
}

// ROUTE_RECORD=FOLDER writes each won route as an input script, FOLDER/SERIES/NAME.input (give it
// tests/replays): the replay of a level the solver cannot win yet, made along its designer's route.
class RouteRecording {
  public:
    explicit RouteRecording(std::string levelFile) : file_(std::move(levelFile)) {}
    void steer(int frame, Vec2 deflection) {
        if (lines_.empty() || deflection.x != last_.x || deflection.y != last_.y) {
            char line[96];
            std::snprintf(line, sizeof line, "%d joystick %.9g %.9g\n", frame, deflection.x, deflection.y);
            lines_ += line;
            last_ = deflection;
        }
    }
    void save(int endFrame) const {
        const char* folder = std::getenv("ROUTE_RECORD");
        if (!folder) return;
        std::filesystem::path out = std::filesystem::path(folder) / file_;
        out.replace_extension(".input");
        std::filesystem::create_directories(out.parent_path());
        std::ofstream(out) << "# levels/" << file_ << ", won along its designer's route (tests/route_pilot.h)\n"
                           << lines_ << endFrame << " quit\n";
    }

  private:
    std::string file_;
    std::string lines_;
    Vec2 last_;
};

inline void play(const LevelRun& run) {
    SCOPED_TRACE("classic level " + std::to_string(run.level) + ", route " + run.route);
    HeadlessGame game({});
    ASSERT_TRUE(game.loadScene(run.level + 8));
    World& world = game.world();
    RouteDriver driver(gridOf(run.level), run.route);
    RouteRecording recording(classicFile(run.level));
    for (int frame = 0; frame < run.frames && Levels::level == 1 && world.firstTagged("Player"); ++frame) {
        Vec2 deflection = driver.steer(world);
        recording.steer(game.framesRun(), deflection);
        steerOneFrame(game, deflection);
        if (std::getenv("ROUTE_DEBUG") && frame % 30 == 0) trace(world, frame, driver);
    }
    if (std::getenv("ROUTE_DEBUG")) std::printf("frames %d\n", game.framesRun());
    game.run(60);  // the win or lose sequence plays out
    bool won = Levels::level > 1;
    bool lost = world.firstTagged("Player") == nullptr;
    if (run.outcome == Outcome::Win && won && !lost) recording.save(game.framesRun());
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
}  // namespace route_pilot
