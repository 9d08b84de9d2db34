#include "solver/Pilot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "flow/Aim.h"
#include "levels/Tags.h"
#include "objects/Exit.h"
#include "objects/Force.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "solver/LevelRun.h"

using tint::Vec2;

namespace {
constexpr int kReplanFrames = 10;       // with creatures about
constexpr int kQuietReplanFrames = 90;  // without
constexpr int kWaitLimit = 60 * 20;     // frames to wait for a creature to move out of the way
// A pickup's count may land a frame or more after the pickup goes, and first-frame hooks set up
// locks and counts: a level without creatures gets this long to make sense again.
constexpr int kSettleFrames = 30;
constexpr int kSetUpFrames = 2;
constexpr int kCellFrames = static_cast<int>(Planner::kCellSeconds * 60);

bool hasFollowers(const LevelModel& model) {
    return std::any_of(model.items().begin(), model.items().end(), [](const LevelModel::Item& i) {
        return i.kind == LevelModel::Kind::Minion || i.kind == LevelModel::Kind::PinkMonster;
    });
}

}  // namespace

Pilot::Result Pilot::fly(int frameLimit) {
    Result result;
    tint::HeadlessGame& game = run_.game();
    // First-frame hooks set the counts and colours the rules compare with (the book colour among
    // them): a plan made before them reads a level that is not there.
    bool hadCharacter = run_.world().firstTagged(Tag::kPlayer) != nullptr;
    if (game.framesRun() == 0) game.run(kSetUpFrames);
    while (!run_.winBegun()) {
        tint::SceneObject* character = run_.world().firstTagged(Tag::kPlayer);
        if (!character) {
            result.reason =
                hadCharacter ? "the character died on the way (a creature or a colour rule the plan did not foresee)"
                      : "the level has no character (tag \"Player\") on the playfield";
            return result;
        }
        if (game.framesRun() >= frameLimit) {
            result.reason = "not won within " + std::to_string(frameLimit / 60) + " seconds of game time";
            return result;
        }
        std::optional<Vec2> axes = decide(*character, result);
        if (!axes) return result;
        record(result, game.framesRun(), *axes);
        game.run(1);
    }
    result.won = true;
    result.winFrame = game.framesRun();
    if (plan_.found) noteMechanics(result, plan_.steps.back());
    game.run(90);  // the win sequence plays out and its panel opens
    result.script += std::to_string(game.framesRun()) + " quit\n";
    if (std::string why; !run_.wonOnce(&why)) {
        result.won = false;
        result.reason = "the win began but did not hold: " + why;
    }
    return result;
}

// This frame's deflection: the plan's, planned again when the world differs from it; none when the
// level cannot be won (the reason is in `result`).
std::optional<Vec2> Pilot::decide(tint::SceneObject& character, Result& result) {
    Vec2 at = character.transform().position().xy();
    bool jumped = seen_ && (at - lastAt_).length() > 0.9f;
    if (jumped) {
        spentPortals_.push_back(lastAt_);
        spentPortals_.push_back(at);
        result.mechanics.insert("portal");
    }
    if (!seen_) anchor_ = at;
    lastAt_ = at;
    seen_ = true;
    LevelModel model = LevelModel::read(run_.world(), spentPortals_, &anchor_);
    auto* player = character.find<Player>();
    bool busy = Force::move != 0 || Force::crossing != 0 || (player && player->jumping());
    if (busy && !wasBusy_ && plan_.found) noteNearby(result, model, at);
    wasBusy_ = busy;
    if (model.playerCell() >= 0 && model.playerCell() != lastCell_) {
        ++result.routeCells;
        lastCell_ = model.playerCell();
    }
    ++sincePlan_;
    // While a push or jump carries the character, the steering is ignored: keep the last one.
    if (busy) return lastAxes_.x > 1 ? Vec2{} : lastAxes_;
    bool creatures = hasFollowers(model);
    Signature now = signature();
    if (!(now == last_) && plan_.found) noteNearby(result, model, at);
    bool onRoute = plan_.found && !offRoute(model);
    if (!onRoute || !(now == last_) || jumped ||
        sincePlan_ > (creatures ? kReplanFrames : kQuietReplanFrames)) {
        bool routine = onRoute && now == last_ && !jumped;
        last_ = now;
        if (replan(result, model, routine)) {
            waiting_ = 0;
        } else if (++waiting_ > (plan_.blocked ? kWaitLimit : kSettleFrames)) {
            result.reason = plan_.reason;
            return std::nullopt;
        }
    }
    if (plan_.found) return steer(at, result);
    if (plan_.blocked && creatures) return RouteSteering::towards(model.centre(Planner::refuge(model)) - at);
    return Vec2{};
}

Pilot::Signature Pilot::signature() const {
    return {Exit::keycount,    Aim::collect,     static_cast<int>(Force::color),
            Player::DoorColor, Player::hasClone, static_cast<int>(run_.world().objects().size())};
}

bool Pilot::replan(Result& result, const LevelModel& model, bool routine) {
    Planner::Plan next = Planner::plan(model, stepwise_);
    // Where a creature passes, a plan still clear is walked on rather than swapped for one that
    // turns back: the character loses the time it turns in, and the next plan turns it again.
    if (routine && next.found && !steering_.done() && turnsAside(next) && Planner::exposed(model) &&
        Planner::holds(model, plan_, steering_.next())) {
        sincePlan_ = 0;
        result.statesSearched += next.statesSearched;
        return true;
    }
    // Halfway along a way that nothing safe replaces (the character is slower than planned, and
    // the margins no longer hold): going on beats turning back into a creature's dead end.
    if (!next.found && next.blocked && plan_.found && !steering_.done() && !offRoute(model)) {
        sincePlan_ = 0;
        result.statesSearched += next.statesSearched;
        return true;
    }
    plan_ = std::move(next);
    // Once too big, always: the level only gets smaller slowly.
    stepwise_ = stepwise_ || (plan_.partial && !plan_.outlasting);
    sincePlan_ = 0;
    ++result.plans;
    if (std::getenv("SOLVER_DEBUG")) debugPlan(model);
    result.statesSearched += plan_.statesSearched;
    if (!plan_.found) {
        steering_ = RouteSteering();
        return false;
    }
    std::vector<RouteSteering::Point> route;
    for (const Planner::Step& step : plan_.steps) {
        RouteSteering::Point p;
        p.at = model.centre(step.cell);
        p.push = step.push;
        if (step.jump) p.kind = RouteSteering::Point::Jump;
        if (step.wait > 0) {
            p.kind = RouteSteering::Point::Wait;
            // At the start a creature passes first and the next plan moves on; on the way the plan
            // counts on standing there so long.
            p.frames = route.empty() ? kReplanFrames : step.wait * kCellFrames;
        }
        route.push_back(p);
    }
    // Already on the way to the second cell: do not turn back to the first one's centre.
    std::size_t first = 0;
    if (plan_.steps.size() > 1 && plan_.steps[0].wait == 0) {
        Vec2 off = model.playerAt() - route[0].at;
        if (off.length() < 0.15f || off.dot(route[1].at - route[0].at) >= 0) first = 1;
        const std::string& here = plan_.steps[0].mechanic;
        if (here == "blue wall" || here == "book wall") noteMechanics(result, plan_.steps[0]);
    }
    steering_ = RouteSteering(std::move(route), first);
    return true;
}

// The new plan leaves the cell the current one walks to next for another.
bool Pilot::turnsAside(const Planner::Plan& next) const {
    if (steering_.done() || next.steps.size() < 2) return true;
    return next.steps[1].cell != plan_.steps[steering_.next()].cell;
}

void Pilot::debugPlan(const LevelModel& model) const {
    std::fprintf(stderr, "frame %d at (%.2f,%.2f):", run_.game().framesRun(),
                 static_cast<double>(model.playerAt().x), static_cast<double>(model.playerAt().y));
    for (auto& s : plan_.steps)
        std::fprintf(stderr, " %d,%d%s%s%s", s.cell % model.columns(), s.cell / model.columns(),
                     s.jump ? "j" : "", s.wait ? "w" : "",
                     s.mechanic.empty() ? "" : ("[" + s.mechanic + "]").c_str());
    if (!plan_.steps.empty() && plan_.steps[0].wait) std::fprintf(stderr, " (wait %d)", plan_.steps[0].wait);
    std::fprintf(stderr, "%s%s\n", plan_.found ? "" : " none: ", plan_.reason.c_str());
    if (run_.game().framesRun() != 0) return;
    std::fputs(model.picture().c_str(), stderr);
    for (auto& item : model.items())
        if (!item.future.empty())
            std::fprintf(stderr, "follower at (%.1f,%.1f), in 2 s (%.1f,%.1f), in 6 s (%.1f,%.1f)\n",
                         static_cast<double>(item.at.x), static_cast<double>(item.at.y),
                         static_cast<double>(item.future[16].x), static_cast<double>(item.future[16].y),
                         static_cast<double>(item.future[48].x), static_cast<double>(item.future[48].y));
}

bool Pilot::offRoute(const LevelModel& model) const {
    int cell = model.playerCell();
    std::size_t step = steering_.next();
    for (std::size_t i = step > 0 ? step - 1 : 0; i < plan_.steps.size() && i <= step + 2; ++i)
        if (plan_.steps[i].cell == cell) return false;
    return true;
}

Vec2 Pilot::steer(Vec2 at, Result& result) {
    std::size_t before = steering_.next();
    // The last point is the winning touch: keep walking into it.
    Vec2 axes = steering_.atLastPoint() && plan_.steps.back().wait == 0
                    ? RouteSteering::towards(steering_.route().back().at - at)
                    : steering_.steer(at);
    for (std::size_t i = before; i < steering_.next() && i < plan_.steps.size(); ++i)
        if (plan_.steps[i].mechanic == "blue wall" || plan_.steps[i].mechanic == "book wall")
            noteMechanics(result, plan_.steps[i]);
    return axes;
}

// Something happened (a count changed, a push began): the planned use closest to the character did it.
void Pilot::noteNearby(Result& result, const LevelModel& model, Vec2 at) {
    const Planner::Step* best = nullptr;
    float bestDistance = 1.6f;
    for (std::size_t i = 0; i < plan_.steps.size() && i <= steering_.next() + 2; ++i) {
        const Planner::Step& s = plan_.steps[i];
        float d = (model.centre(s.cell) - at).length();
        if (!s.mechanic.empty() && d < bestDistance) {
            best = &s;
            bestDistance = d;
        }
    }
    if (best) noteMechanics(result, *best);
}

void Pilot::noteMechanics(Result& result, const Planner::Step& step) {
    std::istringstream names(step.mechanic);
    for (std::string name; std::getline(names, name, ',');) {
        name.erase(0, name.find_first_not_of(' '));
        if (!name.empty()) result.mechanics.insert(name);
    }
}

// Deflections are written with one decimal and applied as read back, so the script replays
// exactly what the pilot did.
void Pilot::record(Result& result, int frame, Vec2 axes) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(axes.x), static_cast<double>(axes.y));
    char* end = nullptr;
    Vec2 exact{std::strtof(text, &end), 0};
    exact.y = std::strtof(end, nullptr);
    if (exact == lastAxes_) return;
    lastAxes_ = exact;
    result.script += std::to_string(frame) + " joystick " + text + "\n";
    run_.world().input().setAxes(exact);
    run_.world().input().setAxesOverride(true);
}
