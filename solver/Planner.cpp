#include "solver/Planner.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <unordered_map>

namespace {
constexpr int kItemBits = 192;  // then 32 half-walls, then 32 doors
constexpr int kHalfWallBase = 192;
constexpr int kDoorBase = 224;
constexpr float kCloseRadius = 0.85f;
constexpr float kContactRadius = 0.7f;
constexpr int kJumpCells = 4;  // a portal jump holds the character about a second
constexpr int kWaits[] = {2, 4, 8, 12, 16, 24, 32};
constexpr int kAmbushCells = 12;  // three seconds
constexpr int kRaceMargin = 4;    // cell times to spare at the star below which a race is tight
// The forecast's reach in cell times: past it, where a creature is is unknown and waiting is blind.
constexpr int kHorizon = static_cast<int>(LevelModel::kSamples * LevelModel::kSampleSeconds / 0.25);

// Walls that a book or a carried clone opened: they count as used when walked through.
const char* passage(LevelModel::Ground ground) {
    if (ground == LevelModel::Ground::BlueWall) return "blue wall";
    if (ground == LevelModel::Ground::BookWall) return "book wall";
    return "";
}

void addMechanic(Planner::Step& step, const char* name) {
    if (!step.mechanic.empty()) step.mechanic += ", ";
    step.mechanic += name;
}
}  // namespace

struct Planner::State {
    int cell = -1;
    std::uint8_t colour = 0, phase = 0, clone = 0, books = 0, keysTaken = 0, goalSteps = 0;
    std::uint8_t clock = 0;  // cell times from now, while creatures are forecast; else 0
    std::array<std::uint64_t, 4> used{};

    bool has(int bit) const { return (used[static_cast<std::size_t>(bit / 64)] >> (bit % 64)) & 1u; }
    void set(int bit) { used[static_cast<std::size_t>(bit / 64)] |= std::uint64_t{1} << (bit % 64); }
    bool operator==(const State&) const = default;
};

struct Planner::Entry {
    std::vector<Step> steps;
    bool won = false;
    int clock = 0;  // cell times from now when this move begins
    int delay = 0;  // extra cell times spent on the way (portal jumps)
    int now() const { return clock + static_cast<int>(steps.size()) + delay; }
};

namespace {
struct StateHash {
    template <class S>
    std::size_t operator()(const S& s) const {
        std::uint64_t h = static_cast<std::uint64_t>(s.cell) * 0x9E3779B97F4A7C15ull;
        h ^= (std::uint64_t{s.colour} | std::uint64_t{s.phase} << 8 | std::uint64_t{s.clone} << 16 |
              std::uint64_t{s.books} << 24 | std::uint64_t{s.keysTaken} << 32 |
              std::uint64_t{s.goalSteps} << 40 | std::uint64_t{s.clock} << 48);
        for (auto w : s.used) h = (h ^ w) * 0x100000001B3ull + (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

}  // namespace

// The searches plan() falls back on, in order, when the safe one finds nothing; each trusts the
// creatures' forecast more. `needs` names the solver test maze (tests/solver_test.cpp) or the
// shipped level that is won otherwise, or not at all, without the row.
const Planner::Search Planner::kFallbacks[] = {
    {.name = "closer", .needs = "clones past three guarded shafts", .dangerRadius = kCloseRadius},
    {.name = "next progress, to the cell time, then away",
     .needs = "key in a guarded dead end; longer than the forecast",
     .dangerRadius = kCloseRadius,
     .slack = 0,
     .toProgress = true},
};

// A race to a star: closer, when that is quicker; and with under a second to spare, trusting the
// forecast to the cell time and walking before standing.
const Planner::Search Planner::kRaceCloser = {
    .name = "race closer", .needs = "harder1/26", .dangerRadius = kCloseRadius};
const Planner::Search Planner::kRaceSharp = {.name = "race to the cell time",
                                             .needs = "race past a guard",
                                             .dangerRadius = kCloseRadius,
                                             .slack = 0,
                                             .eager = true};

Planner::Planner(const LevelModel& model, const Search& search, bool stepwise)
    : Planner(model, true, stepwise || search.toProgress) {
    dangerRadius_ = search.dangerRadius;
    slack_ = search.slack;
    eager_ = search.eager;
    haven_ = search.toProgress;
}

Planner::Plan Planner::plan(const LevelModel& model, bool stepwise) {
    Planner planner(model, true, stepwise);
    Plan waiting;
    if (model.hasPlayer() && planner.ambush(waiting)) return waiting;
    Plan first = planner.search();
    if (first.gaveUp && !stepwise) {
        Plan next = plan(model, true);
        next.statesSearched += first.statesSearched;
        return next;
    }
    if (first.found && racing(model)) return race(model, stepwise, first);
    if (first.found || !first.reason.empty()) return first;
    for (const Search& row : kFallbacks) {
        if (row.toProgress && stepwise) continue;
        Planner searcher(model, row, stepwise);
        Plan fallback = searcher.search();
        first.statesSearched += fallback.statesSearched;
        if (!searcher.accepts(row, fallback)) continue;
        fallback.statesSearched = first.statesSearched;
        fallback.outlasting = row.toProgress;
        return fallback;
    }
    return waitForAGap(model, planner, first);
}

// A plan to the next progress, for a whole way that outlasts the forecast, counts only as a step
// on a winning way (so a key that closes the way behind it is no trap).
bool Planner::accepts(const Search& row, const Plan& plan) const {
    if (!plan.found) return false;
    return !row.toProgress || (plan.partial && onAWinningWay(model_, plan));
}

// Nothing safe now: a creature crosses every way. Perhaps it passes while the character waits.
Planner::Plan Planner::waitForAGap(const LevelModel& model, Planner& planner, Plan first) {
    Plan unsafe = Planner(model, false).search();
    // The search that ignores creatures catches none either: with one to catch, timing decides.
    if (!unsafe.found && !catchable(model)) {
        first.statesSearched += unsafe.statesSearched;
        first.reason = unsafe.reason.empty() ? planner.diagnose() : unsafe.reason;
        return first;
    }
    long searched = first.statesSearched + unsafe.statesSearched;
    State start;
    start.cell = model.playerCell();
    start.colour = static_cast<std::uint8_t>(model.colour);
    for (int wait : kWaits) {
        bool safe = true;
        for (int t = 0; t <= wait && safe; ++t) safe = !planner.dangerous(start, start.cell, t);
        if (!safe) break;
        Plan later = planner.search(wait);
        searched += later.statesSearched;
        if (later.found) {
            later.statesSearched = searched;
            return later;
        }
    }
    first.statesSearched = searched;
    first.reason = "every route is crossed by a creature that kills the character";
    first.blocked = true;
    return first;
}

// A race to a star: time spent keeping a comfortable distance may be the race lost (the character
// gathers speed slower than the plan counts).
Planner::Plan Planner::race(const LevelModel& model, bool stepwise, Plan safe) {
    Plan quick = Planner(model, kRaceCloser, stepwise).search();
    long searched = safe.statesSearched + quick.statesSearched;
    Plan* best = &safe;
    if (quick.found && !quick.partial && duration(quick) + 2 <= duration(*best)) best = &quick;
    Plan sharp;
    if (duration(*best) + kRaceMargin >= firstStar(model) / kCellSeconds) {
        sharp = Planner(model, kRaceSharp, stepwise).search();
        searched += sharp.statesSearched;
        if (sharp.found && !sharp.partial && duration(sharp) < duration(*best)) best = &sharp;
    }
    best->statesSearched = searched;
    return *best;
}

// Seconds until the first follower reaches a star.
double Planner::firstStar(const LevelModel& model) {
    double first = 1e9;
    for (const LevelModel::Item& item : model.items())
        if (item.star >= 0) first = std::min(first, item.star);
    return first;
}

// A step of progress can be a trap (a key behind a half-wall that closes, or one taken too soon):
// it counts only where a winning way that ignores the creatures takes the same kind of progress
// there first. Without such a way (a creature to catch is the goal) there is nothing to check by.
bool Planner::onAWinningWay(const LevelModel& model, const Plan& partial) {
    Plan whole = Planner(model, false).search();
    if (!whole.found) return catchable(model);
    const Step& goal = progressStep(model, partial);
    auto same = std::find_if(whole.steps.begin(), whole.steps.end(),
                             [&](const Step& step) { return step.mechanic == goal.mechanic; });
    return same != whole.steps.end() && same->cell == goal.cell;
}

// The step of a partial plan that makes its progress: the last one, or on a way to a haven the
// first that takes a key, a book, a clone or, where the goal counts them, a goal item.
const Planner::Step& Planner::progressStep(const LevelModel& model, const Plan& partial) {
    std::vector<std::string> progress = {"key", "book", "clone"};
    if (model.goalMode != 0) progress.insert(progress.end(), {"candy", "hole", "minion"});
    if (model.goalMode == 2) progress.push_back("door");
    for (const Step& step : partial.steps) {
        std::string names = ", " + step.mechanic + ",";
        for (const std::string& name : progress)
            if (names.find(", " + name + ",") != std::string::npos) return step;
    }
    return partial.steps.back();
}

// Where the goal is the exit, a caught minion only lowers a count that does not win.
bool Planner::catchable(const LevelModel& model) {
    return std::any_of(model.items().begin(), model.items().end(), [&](const LevelModel::Item& item) {
        return item.kind == LevelModel::Kind::PinkMonster || countsAMinion(model, item);
    });
}

bool Planner::countsAMinion(const LevelModel& model, const LevelModel::Item& item) {
    return item.kind == LevelModel::Kind::Minion && model.goalMode != 0;
}

bool Planner::racing(const LevelModel& model) {
    return std::any_of(model.items().begin(), model.items().end(),
                       [](const LevelModel::Item& item) { return item.star >= 0; });
}

// In cell times: every step, every stand, every portal jump.
int Planner::duration(const Plan& plan) {
    int cells = 0;
    for (const Step& step : plan.steps) cells += 1 + step.wait + (step.jump ? kJumpCells : 0);
    return cells;
}

int Planner::refuge(const LevelModel& model) {
    Planner planner(model, true);
    State s;
    s.colour = static_cast<std::uint8_t>(model.colour);
    int best = model.playerCell(), bestCount = 1 << 30;
    for (int direction = -1; direction < 4; ++direction) {
        int cell = direction < 0 ? model.playerCell() : model.neighbour(model.playerCell(), direction);
        if (cell < 0 || model.cell(cell).ground != LevelModel::Ground::Floor) continue;
        int count = 0;
        for (int t = 0; t <= 4; ++t) count += planner.dangerous(s, cell, t);
        if (count < bestCount) {
            best = cell;
            bestCount = count;
        }
    }
    return best;
}

// No plan and no reason: the search ran out of states to try.
Planner::Plan Planner::search(int startWait) {
    Plan result;
    if (!model_.hasPlayer()) {
        result.reason = "the level has no character (tag \"Player\") on the playfield";
        return result;
    }
    if (model_.items().size() > kItemBits || model_.halfWalls() > 32 || model_.doors() > 32) {
        result.reason =
            "the level has more objects than the solver can track (192 items, 32 half-walls, 32 doors)";
        return result;
    }
    struct Node {
        State state;
        int parent;
        std::vector<Step> steps;
        int clock;
    };
    std::vector<Node> nodes;
    std::unordered_map<State, int, StateHash> seen;
    State start;
    start.cell = model_.playerCell();
    start.colour = static_cast<std::uint8_t>(model_.colour);
    start.clone = static_cast<std::uint8_t>(model_.hasClone == 1);
    nodes.push_back({start, -1, {{start.cell, false, false, startWait, ""}}, startWait});
    seen.emplace(start, 0);
    std::deque<int> queue{0};
    bool timed = blockDanger_ && hasFollowers();
    while (!queue.empty()) {
        int at = queue.front();
        queue.pop_front();
        // Standing first: of two equally quick plans, the one that waits does not turn back and forth.
        // A racer moves on first: of two equally quick plans, the one that walks keeps time in hand.
        for (int order = timed ? -1 : 0; order < 4; ++order) {
            int direction = eager_ && timed ? (order < 3 ? order + 1 : -1) : order;
            State s = nodes[static_cast<std::size_t>(at)].state;
            Entry e;
            e.clock = nodes[static_cast<std::size_t>(at)].clock;
            bool moved = direction >= 0 ? enter(s, model_.neighbour(s.cell, direction), direction, 0, e)
                                        : standStill(s, e);
            if (!moved) continue;
            if (timed) s.clock = static_cast<std::uint8_t>(std::min(e.now(), kHorizon));
            bool partial = !e.won && stepwise_ && progressed(s) && (!haven_ || haven(s, s.cell));
            if (e.won || partial) {
                result.partial = partial;
                std::vector<std::vector<Step>*> chain;
                for (int n = at; n >= 0; n = nodes[static_cast<std::size_t>(n)].parent)
                    chain.push_back(&nodes[static_cast<std::size_t>(n)].steps);
                for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                    result.steps.insert(result.steps.end(), (*it)->begin(), (*it)->end());
                result.steps.insert(result.steps.end(), e.steps.begin(), e.steps.end());
                result.found = true;
                result.statesSearched = static_cast<long>(nodes.size());
                return result;
            }
            if (seen.count(s)) continue;
            if (static_cast<long>(nodes.size()) >= kStateLimit) {
                result.statesSearched = static_cast<long>(nodes.size());
                result.reason = "the search gave up after " + std::to_string(kStateLimit) + " states";
                result.gaveUp = true;
                return result;
            }
            seen.emplace(s, static_cast<int>(nodes.size()));
            int clock = e.now();
            nodes.push_back({s, at, std::move(e.steps), clock});
            queue.push_back(static_cast<int>(nodes.size()) - 1);
        }
    }
    result.statesSearched = static_cast<long>(nodes.size());
    return result;
}

// Lets a creature go by: one cell time where the character stands, as long as it is safe there.
bool Planner::standStill(State& s, Entry& out) const {
    int clock = out.now() + 1;
    if (out.clock >= kHorizon || dangerous(s, s.cell, clock)) return false;
    out.steps.push_back({s.cell, false, false, 1, ""});
    return meetFollowers(s, s.cell, clock, out);
}

// Creatures move: then when the character gets somewhere matters, not only the way.
bool Planner::hasFollowers() const {
    return std::any_of(model_.items().begin(), model_.items().end(),
                       [](const LevelModel::Item& item) { return !item.future.empty(); });
}

bool Planner::enter(State& s, int cellIndex, int direction, int depth, Entry& out) const {
    if (cellIndex < 0 || depth > 4) return false;
    const LevelModel::Cell& cell = model_.cell(cellIndex);
    bool vertical = direction % 2 == 1;
    switch (cell.ground) {
        case LevelModel::Ground::Wall:
        case LevelModel::Ground::Outside:
            return false;
        case LevelModel::Ground::BookWall:
            if (!(s.books >> cell.colour & 1)) return false;
            break;
        case LevelModel::Ground::BlueWall:
            if (!s.clone) return false;
            break;
        case LevelModel::Ground::HalfWall: {
            int bit = kHalfWallBase + cell.wallIndex;
            if (s.has(bit) || vertical != cell.alongY) return false;
            s.set(bit);  // it closes once the character is through
            out.steps.push_back({cellIndex, false, true, 0, "half-wall"});
            return enter(s, model_.neighbour(cellIndex, direction), direction, depth + 1, out);
        }
        case LevelModel::Ground::Door: {
            if (vertical != cell.alongY) return false;
            int given = ((model_.doorPhase ^ s.phase) & 1) ? 3 - cell.colour : cell.colour;
            if (s.colour == given) return false;  // a second pass in the door's colour kills
            s.colour = static_cast<std::uint8_t>(given);
            out.steps.push_back({cellIndex, false, true, 0, "door"});
            int bit = kDoorBase + cell.wallIndex;
            if (model_.goalMode == 2 && !cell.doorCrossed && !s.has(bit)) {
                s.set(bit);
                if (goalStep(s)) {
                    out.won = true;
                    return true;
                }
            }
            return enter(s, model_.neighbour(cellIndex, direction), direction, depth + 1, out);
        }
        case LevelModel::Ground::Floor:
            break;
    }
    int clock = out.now() + 1;
    if (blockDanger_ && dangerous(s, cellIndex, clock)) return false;
    out.steps.push_back({cellIndex, false, false, 0, passage(cell.ground)});
    s.cell = cellIndex;
    return applyItems(s, cellIndex, out) && (out.won || meetFollowers(s, cellIndex, clock, out));
}

bool Planner::applyItems(State& s, int cellIndex, Entry& out) const {
    const auto& items = model_.items();
    for (int index : model_.itemsAt(cellIndex)) {
        const LevelModel::Item& item = items[static_cast<std::size_t>(index)];
        if (s.has(index)) continue;
        Step& step = out.steps.back();
        switch (item.kind) {
            case LevelModel::Kind::Key:
                s.set(index);
                ++s.keysTaken;
                addMechanic(step, "key");
                break;
            case LevelModel::Kind::Sweet:
                s.set(index);
                addMechanic(step, "candy");
                if (goalStep(s)) return out.won = true;
                break;
            case LevelModel::Kind::Pill:
                s.set(index);
                s.phase ^= 1;
                addMechanic(step, "pill");
                break;
            case LevelModel::Kind::Book:
                if ((model_.bookColour == 1 || model_.bookColour == 2) && s.colour == model_.bookColour)
                    return false;
                s.set(index);
                s.books |= static_cast<std::uint8_t>(1 << item.colour);
                addMechanic(step, "book");
                break;
            case LevelModel::Kind::Clone:
                if (s.clone) break;
                s.set(index);
                s.clone = 1;
                addMechanic(step, "clone");
                break;
            case LevelModel::Kind::Hole:
                if (!s.clone) break;
                s.clone = 0;
                addMechanic(step, "hole");
                if (goalStep(s)) return out.won = true;
                break;
            case LevelModel::Kind::Portal: {
                if (item.partner < 0) break;
                int pair = std::min(index, item.partner);
                if (s.has(pair) || (item.colour == 1 && s.colour == 1) || (item.colour == 2 && s.colour == 2))
                    break;
                s.set(pair);
                step.jump = true;
                addMechanic(step, "portal");
                s.cell = items[static_cast<std::size_t>(item.partner)].cell;
                if (s.cell < 0) return false;
                out.delay += kJumpCells;
                out.steps.push_back({s.cell, false, false, 0, ""});
                return true;  // the landing is not an entry
            }
            case LevelModel::Kind::WhiteExit:
                if (keysLeft(s) == 0) {
                    addMechanic(step, "exit");
                    return out.won = true;
                }
                break;
            case LevelModel::Kind::GreenExit:
            case LevelModel::Kind::RedExit: {
                int wins = item.kind == LevelModel::Kind::GreenExit ? 2 : 1;
                if (s.colour == wins && keysLeft(s) == 0) {
                    addMechanic(step, "exit");
                    return out.won = true;
                }
                if (s.colour == 3 - wins) return false;
                break;
            }
            case LevelModel::Kind::Minion:
            case LevelModel::Kind::PinkMonster:
                break;  // they move: see meetFollowers
        }
    }
    return true;
}

// The rules of touching a creature: a deadly one where the forecast has it when the character gets
// there; one to catch anywhere its way passes later (the character waits for it).
bool Planner::meetFollowers(State& s, int cellIndex, int clock, Entry& out) const {
    if (!blockDanger_) return true;  // the search that ignores creatures
    tint::Vec2 centre = model_.centre(cellIndex);
    const auto& items = model_.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LevelModel::Item& item = items[i];
        int index = static_cast<int>(i);
        if (item.future.empty() || s.has(index)) continue;
        if (deadly(s, index)) {
            tint::Vec2 at;
            if (LevelModel::forecast(item, clock * kCellSeconds, at) &&
                (at - centre).length() < kContactRadius)
                return false;
            continue;
        }
        if (!meets(item, centre, clock)) continue;
        Step& step = out.steps.back();
        if (item.kind == LevelModel::Kind::Minion) {
            s.set(index);
            addMechanic(step, "minion");
            if (goalStep(s)) return out.won = true;
        } else if (item.kind == LevelModel::Kind::PinkMonster && keysHeld(s, item) == 0) {
            addMechanic(step, "pink monster");
            return out.won = true;
        }
    }
    return true;
}

bool Planner::onItsWay(std::size_t follower, int cell) const {
    if (way_.empty()) {
        // Worked out once per search: the cells within the danger distance of each forecast way.
        way_.resize(model_.items().size());
        for (std::size_t i = 0; i < way_.size(); ++i) {
            const auto& future = model_.items()[i].future;
            if (future.empty()) continue;
            way_[i].assign(static_cast<std::size_t>(model_.cellCount()), 0);
            for (int c = 0; c < model_.cellCount(); ++c) {
                tint::Vec2 centre = model_.centre(c);
                way_[i][static_cast<std::size_t>(c)] =
                    std::any_of(future.begin(), future.end(),
                                [&](tint::Vec2 at) { return (at - centre).length() < dangerRadius_; });
            }
        }
    }
    return way_[follower][static_cast<std::size_t>(cell)] != 0;
}

// The follower is where the character is at `clock` (give or take a cell time).
bool Planner::meets(const LevelModel::Item& follower, tint::Vec2 centre, int clock) {
    for (int t = std::max(clock - 1, 0); t <= clock + 1; ++t) {
        tint::Vec2 at;
        if (LevelModel::forecast(follower, t * kCellSeconds, at) && (at - centre).length() < kContactRadius)
            return true;
    }
    return false;
}

// The first cell time from `clock` on at which the follower comes within touching distance of
// `centre`. Past the forecast, a cell on its way counts as passed by: followers walk rounds and
// back and forth, so it comes again. -1 when its way does not pass the cell.
int Planner::passesBy(const LevelModel::Item& follower, tint::Vec2 centre, int clock) {
    for (int t = clock;; ++t) {
        tint::Vec2 at;
        if (!LevelModel::forecast(follower, t * kCellSeconds, at)) break;
        if ((at - centre).length() < kContactRadius) return t;
    }
    for (tint::Vec2 at : follower.future)
        if ((at - centre).length() < kContactRadius) return clock;
    return -1;
}

// A creature to catch comes by the character's cell soon: stand and let it come.
bool Planner::ambush(Plan& plan) const {
    State s;
    s.cell = model_.playerCell();
    s.colour = static_cast<std::uint8_t>(model_.colour);
    tint::Vec2 centre = model_.centre(s.cell);
    for (std::size_t i = 0; i < model_.items().size(); ++i) {
        const LevelModel::Item& item = model_.items()[i];
        bool target = countsAMinion(model_, item) ||
                      (item.kind == LevelModel::Kind::PinkMonster && item.keys == 0);
        if (!target || item.future.empty() || deadly(s, static_cast<int>(i))) continue;
        int t = passesBy(item, centre, 0);
        if (t < 0 || t > kAmbushCells) continue;
        bool safe = true;
        for (int u = 0; u <= t && safe; ++u) safe = !dangerous(s, s.cell, u);
        if (!safe) continue;
        plan.found = true;
        const char* what = item.kind == LevelModel::Kind::Minion ? "minion" : "pink monster";
        plan.steps = {{s.cell, false, false, std::max(t, 1), what}};
        return true;
    }
    return false;
}

bool Planner::deadly(const State& s, int index) const {
    const LevelModel::Item& item = model_.items()[static_cast<std::size_t>(index)];
    if (s.has(index)) return false;
    if (item.kind == LevelModel::Kind::Minion) return item.colour != 0 && s.colour == item.colour;
    if (item.kind != LevelModel::Kind::PinkMonster) return false;
    int keys = keysHeld(s, item);
    return keys > 0 || (keys == 0 && item.colour != 0 && item.colour == s.colour);
}

bool Planner::dangerous(const State& s, int cellIndex, int clock) const {
    tint::Vec2 centre = model_.centre(cellIndex);
    const auto& items = model_.items();
    if (tooLate(s, clock)) return true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].future.empty() || !deadly(s, static_cast<int>(i))) continue;
        for (int t = std::max(clock - slack_, 0); t <= clock + slack_; ++t) {
            tint::Vec2 at;
            if (!LevelModel::forecast(items[i], t * kCellSeconds, at)) {
                // Past the forecast a creature may be anywhere on its way.
                if (onItsWay(i, cellIndex)) return true;
                break;
            }
            if ((at - centre).length() < dangerRadius_) return true;
        }
    }
    return false;
}

// A follower not caught yet has reached a star by then: the character is dead wherever it is.
bool Planner::tooLate(const State& s, int clock) const {
    const auto& items = model_.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].star >= 0 && !s.has(static_cast<int>(i)) && clock * kCellSeconds >= items[i].star)
            return true;
    return false;
}

bool Planner::progressed(const State& s) const {
    return s.goalSteps > 0 || s.keysTaken > 0 || s.books != 0 || (s.clone && !model_.hasClone);
}

// No deadly creature's way comes near the cell: the character may stand there as long as it likes.
bool Planner::haven(const State& s, int cell) const {
    for (std::size_t i = 0; i < model_.items().size(); ++i)
        if (!model_.items()[i].future.empty() && deadly(s, static_cast<int>(i)) && onItsWay(i, cell))
            return false;
    return true;
}

bool Planner::exposed(const LevelModel& model) {
    return model.hasPlayer() && !Planner(model, true).havenAt(model.playerCell());
}

// Walks the rest of a plan against the forecast as it stands now, closer to the creatures than a
// new plan would go, up to its first push or jump and for a few seconds at most.
bool Planner::holds(const LevelModel& model, const Plan& plan, std::size_t next) {
    constexpr int kHoldCells = 16;
    Planner check(model, true);
    check.dangerRadius_ = kCloseRadius;
    State s;
    s.colour = static_cast<std::uint8_t>(model.colour);
    int clock = 0;
    for (std::size_t i = next; i < plan.steps.size() && clock < kHoldCells; ++i) {
        const Step& step = plan.steps[i];
        clock += std::max(step.wait, 1);  // a step, or standing its cell times
        if (step.push || step.jump) break;
        if (check.dangerous(s, step.cell, clock)) return false;
        if (step.mechanic.find("key") != std::string::npos) ++s.keysTaken;
    }
    return true;
}

bool Planner::havenAt(int cell) const {
    State s;
    s.colour = static_cast<std::uint8_t>(model_.colour);
    return haven(s, cell);
}

// As in the game: a goal item lowers the count, which wins only where the goal is not the exit.
bool Planner::goalStep(State& s) const {
    if (model_.goalMode == 0) return false;
    ++s.goalSteps;
    return model_.collect - s.goalSteps <= 0;
}

int Planner::keysHeld(const State& s, const LevelModel::Item& monster) {
    return monster.keys - (monster.losesKeys ? s.keysTaken : 0);
}

int Planner::keysLeft(const State& s) const {
    return model_.keysClosed - s.keysTaken;
}

std::string Planner::diagnose() const {
    int counts[12] = {};
    for (auto& item : model_.items()) ++counts[static_cast<int>(item.kind)];
    auto count = [&](LevelModel::Kind k) { return counts[static_cast<int>(k)]; };
    auto tooMany = [&](const char* what, int has) {
        return "the goal needs " + std::to_string(model_.collect) + " " + what + " but the level has " +
               std::to_string(has);
    };
    switch (model_.goalMode) {
        case 1:
            if (count(LevelModel::Kind::Sweet) < model_.collect)
                return tooMany("candies", count(LevelModel::Kind::Sweet));
            break;
        case 2:
            if (model_.doors() < model_.collect) return tooMany("doors", model_.doors());
            break;
        case 3:
            if (count(LevelModel::Kind::Minion) < model_.collect)
                return tooMany("minions", count(LevelModel::Kind::Minion));
            break;
        case 4:
            if (count(LevelModel::Kind::Clone) + model_.hasClone < model_.collect)
                return tooMany("clones", count(LevelModel::Kind::Clone) + model_.hasClone);
            if (count(LevelModel::Kind::Hole) == 0)
                return "the goal needs clones in holes but the level has no hole";
            break;
        default: {
            int exits = count(LevelModel::Kind::WhiteExit) + count(LevelModel::Kind::GreenExit) +
                        count(LevelModel::Kind::RedExit) + count(LevelModel::Kind::PinkMonster);
            if (exits == 0) return "the level has no exit";
            if (count(LevelModel::Kind::Key) < model_.keysClosed)
                return "the exit has " + std::to_string(model_.keysClosed) +
                       " locks closed but the level offers " + std::to_string(count(LevelModel::Kind::Key)) +
                       " key(s)";
        }
    }
    return unreachable();
}

// Which part of the goal walls alone keep the character from, taking every door, book wall, blue
// wall and half-wall as open and every portal as carrying it; when walls keep nothing away, the
// colour rules are to blame.
std::string Planner::unreachable() const {
    std::vector<bool> seen = reachable(true);
    std::vector<bool> walking = reachable(false);
    auto reachableIn = [&](const std::vector<bool>& cells, LevelModel::Kind kind) {
        int n = 0;
        for (auto& item : model_.items())
            n += item.kind == kind && item.cell >= 0 && cells[static_cast<std::size_t>(item.cell)];
        return n;
    };
    auto reachable = [&](LevelModel::Kind kind) { return reachableIn(seen, kind); };
    auto at = [&](LevelModel::Kind kind) {
        for (auto& item : model_.items())
            if (item.kind == kind && (item.cell < 0 || !seen[static_cast<std::size_t>(item.cell)])) {
                // Where the game placed it, which for a thing off the lattice is no cell's centre.
                char where[64];
                std::snprintf(where, sizeof where, " (the one at %g,%g)", static_cast<double>(item.at.x),
                              static_cast<double>(item.at.y));
                return std::string(where);
            }
        return std::string();
    };
    if (model_.goalMode == 0) {
        int exits = reachable(LevelModel::Kind::WhiteExit) + reachable(LevelModel::Kind::GreenExit) +
                    reachable(LevelModel::Kind::RedExit) + reachable(LevelModel::Kind::PinkMonster);
        if (exits == 0) return "no route to the exit: walls close it off";
        if (reachable(LevelModel::Kind::Key) < model_.keysClosed)
            return "walls keep a key out of reach" + at(LevelModel::Kind::Key);
        int walkedExits = 0;
        for (auto kind : {LevelModel::Kind::WhiteExit, LevelModel::Kind::GreenExit, LevelModel::Kind::RedExit,
                          LevelModel::Kind::PinkMonster})
            walkedExits += reachableIn(walking, kind);
        if (walkedExits == 0 && !colourPortals(seen).empty())
            return "no route reaches an open exit: the way to it goes through a portal, and a green or red "
                   "portal does not carry a character of its own colour; every other way passes a door in "
                   "the character's colour (a second pass is fatal) or an exit of the wrong colour";
        return "no route reaches an open exit: every way passes a door in the character's colour (a "
               "second pass is fatal), an exit of the wrong colour or a key behind such a door" +
               colourPortals(seen);
    }
    static const std::pair<int, LevelModel::Kind> kGoalItems[] = {
        {1, LevelModel::Kind::Sweet}, {3, LevelModel::Kind::Minion}, {4, LevelModel::Kind::Clone}};
    for (auto [mode, kind] : kGoalItems)
        if (model_.goalMode == mode && reachable(kind) < model_.collect)
            return "walls keep part of the goal out of reach" + at(kind);
    return "no route meets the goal: every way passes a door in the character's colour (a second pass "
           "is fatal) or a creature that kills it" +
           colourPortals(seen);
}

// The cells the character can reach past every door, taking each portal pair as open when asked.
std::vector<bool> Planner::reachable(bool throughPortals) const {
    std::vector<bool> seen(static_cast<std::size_t>(model_.cellCount()), false);
    std::vector<int> queue{model_.playerCell()};
    seen[static_cast<std::size_t>(model_.playerCell())] = true;
    auto reach = [&](int next) {
        if (next < 0 || seen[static_cast<std::size_t>(next)] || model_.cell(next).ground == LevelModel::Ground::Wall)
            return;
        seen[static_cast<std::size_t>(next)] = true;
        queue.push_back(next);
    };
    const auto& items = model_.items();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (int direction = 0; direction < 4; ++direction) reach(model_.neighbour(queue[i], direction));
        for (auto& item : items)
            if (item.kind == LevelModel::Kind::Portal && item.cell == queue[i] && item.partner >= 0 && throughPortals)
                reach(items[static_cast<std::size_t>(item.partner)].cell);
    }
    return seen;
}

// A green or red portal does not carry a character of its own colour: where one is on the way,
// say so, since the way through it is the one the colour closes.
std::string Planner::colourPortals(const std::vector<bool>& seen) const {
    for (auto& item : model_.items())
        if (item.kind == LevelModel::Kind::Portal && item.colour != 0 && item.cell >= 0 &&
            seen[static_cast<std::size_t>(item.cell)])
            return ", or a green or red portal, which does not carry a character of its own colour";
    return "";
}
