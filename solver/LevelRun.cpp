/*
 * Starts a level headless in the state the menus would have left, plays it frame by frame and
 * judges the win. The constructor finds the file in the build list, sets the mode and progress for
 * it, loads the scene and only then notes the sum of the progress counters. Later checks compare
 * against that sum, so it must be taken after the setup has moved the counters. During play each
 * frame is compared with the state just before it, which is how the cause of a win is told.
 */
#include "solver/LevelRun.h"

#include <algorithm>

#include <stdexcept>

#include "flow/Aim.h"
#include "flow/LevelChooserHarder1.h"
#include "flow/LevelChooserHarder2.h"
#include "flow/LevelChooserHarder3.h"
#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "flow/SceneList.h"
#include "levels/LevelFile.h"
#include "levels/Tags.h"
#include "monsters/FollowPath.h"
#include "platform/core/Assets.h"
#include "platform/core/BuildList.h"
#include "platform/core/SceneError.h"
#include "platform/core/World.h"
#include "platform/physics/Shape.h"
#include "platform/prefs/PrefStore.h"
#include "player/Player.h"
#include "settings/TextFont.h"

namespace {
// An index of -1 means the file is not in the build list, and the run then loads it as a scene
// file.
struct Placement {
    int index = -1;
    bool missions = false;
};

// Brings paths to one spelling so they can be compared with ==. If the file system reports an
// error, the path is tidied by its text alone.
std::filesystem::path normal(const std::filesystem::path& p) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(p, error);
    return error ? p.lexically_normal() : canonical;
}

// "levels/classic/020.level" for a file under the assets folder, else the path as given.
std::string relativeTo(const std::filesystem::path& assets, const std::filesystem::path& file) {
    auto relative = normal(file).lexically_relative(normal(assets));
    // The relative path is empty when the two have no common root and starts with \"..\" when the
    // file lies outside the assets folder.
    bool inside = !relative.empty() && *relative.begin() != "..";
    return inside ? relative.generic_string() : file.string();
}

Placement placementOf(const tint::BuildList& scenes, const std::filesystem::path& assets,
                      const std::filesystem::path& file) {
    auto wanted = normal(file);
    // The main list is searched before the lanes, so a file present in both is taken as a main
    // scene.
    for (auto& e : scenes.scenes())
        if (normal(assets / e.file) == wanted) return {e.index, false};
    for (auto& lane : scenes.lanes())
        for (auto& e : lane.scenes)
            if (normal(assets / e.file) == wanted) return {e.index, lane.name == SceneList::kMissionsLane};
    return {};
}

// What the level file's reader says is wrong with it (the scene loader only logs it).
std::string loadProblem(const std::filesystem::path& file, const std::filesystem::path& assets) {
    if (file.extension() != ".level") return "see the log above";
    try {
        // The file is read again just for the exception's message; the expanded result is dropped.
        LevelFile::expand(file, tint::Assets(assets));
    } catch (const tint::SceneError& e) {
        return e.what();
    }
    return "see the log above";
}

// Followers with the tag whose collider still takes part in contacts (a beaten or caught one's is off).
int standing(const tint::World& w, std::initializer_list<const char*> tags) {
    int n = 0;
    for (const char* tag : tags)
        for (tint::SceneObject* o : w.allTagged(tag)) {
            auto* follower = o->find<FollowPath>();
            // A follower is judged by the collider it names itself, as it may carry others; an
            // object without FollowPath by the first shape found.
            tint::Shape* shape = follower ? follower->collider2D.get() : o->find<tint::Shape>();
            n += shape && shape->enabled();
        }
    return n;
}

const char* const kMinionTags[] = {Tag::kBlueMinion, Tag::kRedMinion, Tag::kGreenMinion};

// The mode the level menus would have set before loading this scene.
void enterModeOf(int index, bool missions) {
    if (missions) {
        Levels::gamamode = SceneList::kMissionsMode;
        // Stages count from 1: the entry scene is stage 1 and the scene two places on is stage 3.
        MissionsPlay::etap = index - SceneList::missionsEntry() + 1;
        return;
    }
    int series = 0;
    for (int s = 1; s <= 3; ++s)
        if (SceneList::harderNumber(s, index) >= 1) series = s;
    // Not a harder level, so the mode and the counters stay as they are.
    if (series == 0) return;
    // Played at its series' frontier, with the classic progress that opens it, so that its win
    // counts: an earlier harder level is a replay and moves nothing.
    Levels::gamamode = series;
    int number = SceneList::harderNumber(series, index);
    *SceneList::harderFrontier(series) = number;
    // Number 3 needs classic level 5 * 3 + 1 = 16. Taking the larger value keeps progress that is
    // already further on.
    Levels::level = std::max(Levels::level, 5 * number + 1);
}
}  // namespace

LevelRun::LevelRun(const Target& target, tint::HeadlessGame::Options options) {
    game_ = std::make_unique<tint::HeadlessGame>(options);
    tint::World& w = game_->world();
    std::filesystem::path assets =
        options.assets.empty() ? std::filesystem::path(TINT_SOURCE_ASSETS) : options.assets;
    Placement place;
    // An index given by the caller wins over the file, which then serves only for the label and
    // the error text. Missions mode is set only when the place was looked up by file.
    if (target.index) {
        place.index = *target.index;
    } else {
        place = placementOf(w.scenes(), assets, target.file);
    }
    training_ = place.index == SceneList::kTraining;
    // The training asks a new player for the language before the level starts; a run of the level
    // is a player who has chosen one.
    if (training_ && !w.prefs().hasKey("language")) w.prefs().setInt("language", TextFont::language);
    bool loaded = false;
    if (place.index >= 0) {
        // The mode has to be in place before the scene loads, as it would be when coming from a
        // menu.
        enterModeOf(place.index, place.missions);
        label_ = target.file.empty()
                     ? "scene " + std::to_string(place.index)
                     : relativeTo(assets, target.file) + ", scene " + std::to_string(place.index);
        loaded = game_->loadScene(place.index);
    } else {
        label_ = relativeTo(assets, target.file);
        loaded = game_->loadSceneFile(std::filesystem::absolute(target.file));
    }
    if (!loaded) throw std::runtime_error("cannot load " + label_ + ": " + loadProblem(target.file, assets));
    if (!w.scenes().activeName().empty()) label_ += " \"" + w.scenes().activeName() + "\"";
    // Taken after enterModeOf, whose changes to the frontier, level or stage would otherwise look
    // like a win.
    countersAtStart_ = counterRise();
}

int LevelRun::counterRise() const {
    // A single sum notices a move of any of the five counters; only its difference from the start
    // has a meaning.
    return Levels::level + LevelChooserHarder1::LevelHarder1 + LevelChooserHarder2::LevelHarder2 +
           LevelChooserHarder3::LevelHarder3 + MissionsPlay::etap;
}

bool LevelRun::winPanelOpen() const {
    tint::World& w = game_->world();
    for (const char* name : {"Win", "WinNext", "StageClear"})
        if (w.findByName(name)) return true;
    return false;
}

bool LevelRun::winBegun() const {
    tint::World& w = game_->world();
    if (tint::SceneObject* p = w.firstTagged(Tag::kPlayer))
        if (auto* player = p->find<Player>(); player && player->winStarted()) return true;
    // Level panels stand active until the panel controller's first frame hides them.
    return counterRise() != countersAtStart_ || (game_->framesRun() > 1 && winPanelOpen());
}

void LevelRun::play(tint::InputScript& script, int frames) {
    tint::World& w = game_->world();
    for (int i = 0; i < frames; ++i) {
        const bool before = winBegun();
        // These counts must be taken before the frame runs, because winCause finds the cause by
        // what dropped during it.
        const int collect = Aim::collect;
        const int monsters = standing(w, {Tag::kPinkMonster});
        const int minions = standing(w, {kMinionTags[0], kMinionTags[1], kMinionTags[2]});
        if (!game_->run(1, &script)) return;
        // Only the frame in which the win goes from not begun to begun sets the cause, and a cause
        // once set is kept over later calls.
        if (!before && winBegun() && wonBy_.empty()) wonBy_ = winCause(collect, monsters, minions);
    }
}

std::string LevelRun::winCause(int collectBefore, int monstersBefore, int minionsBefore) const {
    const tint::World& w = game_->world();
    // A beaten pink monster is tested first, so it is named even if the goal count fell in the
    // same frame.
    if (standing(w, {Tag::kPinkMonster}) < monstersBefore) return "pink monster";
    static const char* const kGoals[] = {"exit", "candies", "doors", "minions", "clones"};
    const bool counted = Aim::collect < collectBefore;
    // WhatMode indexes kGoals, hence the range check. In mode 3 a count going from 1 to 0 gives
    // \"minions\".
    if (Aim::WhatMode >= 1 && Aim::WhatMode <= 4 && (counted || Aim::collect <= 0)) return kGoals[Aim::WhatMode];
    if (counted) {
        const int minions = standing(w, {kMinionTags[0], kMinionTags[1], kMinionTags[2]});
        // Outside modes 1 to 4 a drop in the count is told apart by the minions: 2 standing before
        // and 1 now gives \"caught minion\", an unchanged number \"goal item\".
        return minions < minionsBefore ? "caught minion" : "goal item";
    }
    return "exit";
}

bool LevelRun::wonOnce(std::string* why) const {
    int rise = counterRise() - countersAtStart_;
    // A training run must leave the counters alone, while other runs must raise the sum by exactly
    // 1; a rise of 2 fails just as 0 does.
    int expected = training_ ? 0 : 1;
    std::string problem;
    if (rise != expected)
        problem = "the frontier or series counter rose by " + std::to_string(rise) + ", not " +
                  std::to_string(expected);
    else if (!winPanelOpen())
        problem = "no win panel is open";
    // Written on success too, as an empty text, so an old message does not linger in the caller's
    // string.
    if (why) *why = problem;
    return problem.empty();
}
