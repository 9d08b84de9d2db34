#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "solver/Planner.h"
#include "solver/RouteSteering.h"

class LevelRun;
namespace tint {
class SceneObject;
}

// Steers the real game, closed loop: plans over the level as the world shows it, walks the plan
// cell by cell with the joystick, and plans again whenever the world differs from what it expected
// (a pickup, a door push, a portal jump, a creature that moved). Writes what it did as an input script.
class Pilot {
  public:
    struct Result {
        bool won = false;
        std::string reason;  // why not
        std::string script;  // the input script, frame by frame
        int winFrame = 0;
        int routeCells = 0;       // cells walked into
        long statesSearched = 0;  // over every plan
        int plans = 0;
        std::set<std::string> mechanics;
    };

    static constexpr int kFrameLimit = 60 * 120;

    explicit Pilot(LevelRun& run) : run_(run) {}
    Result fly(int frameLimit = kFrameLimit);

  private:
    struct Signature {
        int keys, collect, colour, phase, clone, objects;
        bool operator==(const Signature&) const = default;
    };
    std::optional<tint::Vec2> decide(tint::SceneObject& character, Result& result);
    Signature signature() const;
    bool replan(Result& result, const LevelModel& model, bool routine = false);
    bool turnsAside(const Planner::Plan& next) const;
    void debugPlan(const LevelModel& model) const;  // SOLVER_DEBUG=1
    bool offRoute(const LevelModel& model) const;
    tint::Vec2 steer(tint::Vec2 at, Result& result);
    void noteNearby(Result& result, const LevelModel& model, tint::Vec2 at);
    static void noteMechanics(Result& result, const Planner::Step& step);
    void record(Result& result, int frame, tint::Vec2 axes);

    LevelRun& run_;
    Planner::Plan plan_;
    RouteSteering steering_;
    int sincePlan_ = 0;
    Signature last_{};
    tint::Vec2 lastAxes_{2, 2};
    std::vector<tint::Vec2> spentPortals_;
    tint::Vec2 anchor_;  // the character's start: a cell centre
    tint::Vec2 lastAt_;
    bool seen_ = false, wasBusy_ = false, stepwise_ = false;
    int waiting_ = 0, lastCell_ = -1;
};
