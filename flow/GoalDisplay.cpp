/*
 * Each frame it turns the class-wide goal state in Aim and Exit into one icon and one short text.
 * Counted goals show what is left; other modes look through the world's objects to choose between
 * exit and monster. All paths end in show(), which touches the widgets only on a change.
 */
#include "flow/GoalDisplay.h"

#include <algorithm>
#include <string>

#include "flow/Aim.h"
#include "objects/Exit.h"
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

namespace {
// Clamped at zero, so a count driven to -1 still reads "× 0".
std::string left(int n) {
    return "× " + std::to_string(std::max(n, 0));
}
}  // namespace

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
// One look over the objects, every frame: is an exit there, and else the pink monster?
struct ExitOrMonster {
    bool exit = false, monster = false;
};

// An active exit settles the answer at once, while a monster is only noted, because an exit may
// come later in the list.
ExitOrMonster lookForExitOrMonster(const tint::World& world) {
    ExitOrMonster found;
    for (auto& o : world.objects()) {
        const std::string& tag = o->tag();
        bool isExit = tag == "Green Exit" || tag == "Red Exit" || tag == "White Exit";
        if (!(isExit || tag == "PinkMonster") || !world.isLive(*o) || !o->activeInTree()) continue;
        if (isExit) return {true, false};
        found.monster = true;
    }
    return found;
}
}  // namespace

// The order matters: an exit in the level outranks the monster, and locks still closed outrank the
// check mark. With an exit and keycount 2 it shows the key and "× 2".
void GoalDisplay::showExitGoal() {
    const ExitOrMonster found = lookForExitOrMonster(world());
    // Levels won by beating the pink monster have no exit to walk to.
    if (!found.exit && found.monster) return show(monsterIcon, "");
    if (Exit::keycount > 0) return show(keyIcon, left(Exit::keycount));
    show(exitIcon, "✓");
}

// Runs every frame, so equal values are not assigned again; sprites are compared by name.
void GoalDisplay::show(const tint::SpriteRef& sprite, const std::string& text) {
    if (tint::Image* i = icon.get(); i && i->sprite.name != sprite.name) i->sprite = sprite;
    if (tint::Text* t = count.get(); t && t->text != text) t->text = text;
}
