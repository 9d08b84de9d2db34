#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/LevelModel.h"

// Breadth-first search over the level's discrete state: the character's cell and colour, the doors'
// pill phase, the carried clone, and which keys, candies, pills, books, clones, portals, half-walls,
// doors and creatures are used up. Followers walk the forecast of their way (LevelModel, twenty-four
// seconds ahead); past its end their whole way counts as theirs. The pilot plans again often.
class Planner {
  public:
    struct Step {
        int cell = -1;
        bool jump = false;     // walk into this portal cell until the jump carries the character off
        bool push = false;     // a door or half-wall: the push carries the character to the next cell
        int wait = 0;          // stand here this many cell times first, for a creature to pass
        std::string mechanic;  // what entering the cell uses ("key", "door", "portal", ...), or ""
    };
    struct Plan {
        bool found = false;
        std::vector<Step> steps;  // from the character's cell to the winning touch
        long statesSearched = 0;
        std::string reason;       // why there is no plan
        bool blocked = false;     // only creatures stand in the way: waiting or stepping aside may help
        bool partial = false;     // leads to the next step of progress only (the whole was too big)
        bool gaveUp = false;      // the search ran out of states
        bool outlasting = false;  // partial because the whole way outlasts the forecast, not too big
    };

    // One way of searching, named: how near the deadly creatures may come and how far their
    // forecast is trusted. `needs` names the solver test maze or shipped level that only it wins.
    struct Search {
        const char* name;
        const char* needs;
        float dangerRadius = 1.2f;  // how near a deadly creature may come to a cell the route takes
        int slack = 1;        // cell times either side of the forecast a creature may be early or late
        bool eager = false;   // walking is tried before standing
        // Only as far as the next progress, for a whole way that outlasts the forecast; a progress
        // where a deadly creature's way passes counts with the way out to where none comes near.
        bool toProgress = false;
    };
    // The fallbacks, tried in this order when the safe search finds nothing; and the race's two.
    static const Search kFallbacks[2];
    static const Search kRaceCloser;
    static const Search kRaceSharp;

    static constexpr long kStateLimit = 400000;
    static constexpr double kCellSeconds = 0.25;  // the character crosses a cell in about this time

    // Keeps off the cells that creatures which would kill the character reach when it does; waits
    // at the start when every way is crossed by one.
    // `stepwise` plans only as far as the next progress (a goal item, a key, a book, a clone): for
    // levels whose whole state is too big to search, the pilot plans again after each.
    static Plan plan(const LevelModel& model, bool stepwise = false);
    // The character stands where a deadly creature's way passes.
    static bool exposed(const LevelModel& model);
    // The plan's steps from `next` on are still clear of the deadly creatures.
    static bool holds(const LevelModel& model, const Plan& plan, std::size_t next);
    // The cell (the character's own or a neighbour) furthest from the deadly creatures over the
    // next second: where to step when no plan is safe.
    static int refuge(const LevelModel& model);

  private:
    struct State;
    struct Entry;
    static bool catchable(const LevelModel& model);  // a creature whose catch may win is about
    static bool countsAMinion(const LevelModel& model, const LevelModel::Item& item);
    static bool racing(const LevelModel& model);
    static Plan race(const LevelModel& model, bool stepwise, Plan safe);
    static Plan waitForAGap(const LevelModel& model, Planner& planner, Plan first);
    bool accepts(const Search& row, const Plan& plan) const;
    static double firstStar(const LevelModel& model);
    static const Step& progressStep(const LevelModel& model, const Plan& partial);
    static bool onAWinningWay(const LevelModel& model, const Plan& partial);
    static int duration(const Plan& plan);
    Planner(const LevelModel& model, bool blockDanger, bool stepwise = false)
        : model_(model), blockDanger_(blockDanger), stepwise_(stepwise) {}
    Planner(const LevelModel& model, const Search& search, bool stepwise);
    Plan search(int startWait = 0);
    bool enter(State& s, int cell, int direction, int depth, Entry& out) const;
    bool standStill(State& s, Entry& out) const;
    bool hasFollowers() const;
    bool onItsWay(std::size_t follower, int cell) const;
    static bool meets(const LevelModel::Item& follower, tint::Vec2 centre, int clock);
    bool applyItems(State& s, int cell, Entry& out) const;
    bool meetFollowers(State& s, int cell, int clock, Entry& out) const;
    static int passesBy(const LevelModel::Item& follower, tint::Vec2 centre, int clock);
    bool ambush(Plan& plan) const;
    bool deadly(const State& s, int item) const;
    bool dangerous(const State& s, int cell, int clock) const;
    bool tooLate(const State& s, int clock) const;
    bool goalStep(State& s) const;
    static int keysHeld(const State& s, const LevelModel::Item& monster);
    int keysLeft(const State& s) const;
    std::string diagnose() const;
    std::string unreachable() const;
    std::string colourPortals(const std::vector<bool>& seen) const;
    std::vector<bool> reachable(bool throughPortals) const;

    const LevelModel& model_;
    bool progressed(const State& s) const;
    bool haven(const State& s, int cell) const;
    bool havenAt(int cell) const;  // as the character stands now

    bool blockDanger_;
    float dangerRadius_ = 1.2f;  // how near a deadly creature may come to a cell the route takes
    bool eager_ = false;         // walking is tried before standing
    int slack_ = 1;              // cell times either side of the forecast a creature may be early or late
    mutable std::vector<std::vector<char>> way_;  // per follower: cells near its forecast way
    bool stepwise_;
    bool haven_ = false;  // stepwise: the progress counts once the character stands off every deadly way
};
