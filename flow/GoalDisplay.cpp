/*
 * Redraws the level's goal each frame as one icon and one short text, chosen by Aim::WhatMode.
 * Modes 1 to 4 show the count in Aim::collect; other modes look at the exits, the pink monster and
 * the closed locks. Both paths end in show, and two small caches, the count's text and the exit
 * seen last, keep the work of a frame low.
 */
#include "flow/GoalDisplay.h"

#include <algorithm>
#include <string>

#include "flow/Aim.h"
#include "flow/ExitLocks.h"
#include "levels/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_COMPONENT(GoalDisplay) {
    b.field("icon", &GoalDisplay::icon)
        .field("count", &GoalDisplay::count)
        .field("keyIcon", &GoalDisplay::keyIcon)
        .field("exitIcon", &GoalDisplay::exitIcon)
        .field("monsterIcon", &GoalDisplay::monsterIcon)
        .field("sweetIcon", &GoalDisplay::sweetIcon)
        .field("doorIcon", &GoalDisplay::doorIcon)
        .field("minionIcon", &GoalDisplay::minionIcon)
        .field("cloneIcon", &GoalDisplay::cloneIcon);
}

// The count's text is made again only when the count changes.
const std::string& GoalDisplay::left(int n) {
    // A count below zero shows as 0.
    n = std::max(n, 0);
    // The empty check serves the first call: leftCount_ starts at 0, so a first count of 0 would
    // otherwise return an empty text.
    if (n != leftCount_ || leftText_.empty()) {
        leftCount_ = n;
        leftText_ = "× " + std::to_string(n);
    }
    return leftText_;
}

void GoalDisplay::onFrame() {
    switch (Aim::WhatMode) {
        case 1:
            return show(sweetIcon, left(Aim::collect));
        case 2:
            return show(doorIcon, left(Aim::collect));
        case 3:
            return show(minionIcon, left(Aim::collect));
        case 4:
            return show(cloneIcon, left(Aim::collect));
        default:
            return showExitGoal();
    }
}

namespace {
bool isExitTag(const std::string& tag) {
    return tag == Tag::kGreenExit || tag == Tag::kRedExit || tag == Tag::kWhiteExit;
}

tint::SceneObject* firstExit(const tint::World& world) {
    for (const char* tag : {Tag::kGreenExit, Tag::kRedExit, Tag::kWhiteExit})
        if (tint::SceneObject* exit = world.firstTagged(tag)) return exit;
    return nullptr;
}
}  // namespace

// The exit found last is asked first: it stays while the level runs, so a frame does not search.
bool GoalDisplay::exitThere() {
    tint::SceneObject* seen = exitSeen_.get();
    // The remembered exit counts only while it is live, active and still tagged as an exit;
    // otherwise the search runs again.
    if (seen && world().isLive(*seen) && seen->activeInTree() && isExitTag(seen->tag())) return true;
    exitSeen_ = firstExit(world());
    return exitSeen_.get() != nullptr;
}

void GoalDisplay::showExitGoal() {
    // Levels won by beating the pink monster have no exit to walk to.
    if (!exitThere() && world().firstTagged(Tag::kPinkMonster)) return show(monsterIcon, "");
    // Closed locks come before the open exit: two of them show the key with "× 2", none shows the
    // exit with its tick.
    if (ExitLocks::closed() > 0) return show(keyIcon, left(ExitLocks::closed()));
    show(exitIcon, "✓");
}

void GoalDisplay::show(const tint::SpriteRef& sprite, const std::string& text) {
    // Only a difference is written, and either widget may be missing.
    if (tint::Image* i = icon.get(); i && i->sprite.name != sprite.name) i->sprite = sprite;
    if (tint::Text* t = count.get(); t && t->text != text) t->text = text;
}
