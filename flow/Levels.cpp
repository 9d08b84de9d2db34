/*
 * Picks the scene to load from the classic level number: up to 160 it is that level's own scene,
 * beyond that a random classic one, with `random` raised so that the level caption can say so.
 */
#include "flow/Levels.h"

#include "flow/AimStart.h"
#include "flow/LevelChooser.h"
#include "flow/SceneList.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "skins/MenuProgress.h"

TINT_CLASS_VARIABLE(Levels, level);
TINT_CLASS_VARIABLE(Levels, gamamode);
TINT_CLASS_VARIABLE(Levels, random);

// A reference, so a write through it changes Levels::level itself.
int& MenuProgress::level() {
    return Levels::level;
}

TINT_COMPONENT(Levels) {
    b.op("GoToLevel", &Levels::GoToLevel).op("GoToLevelMenu", &Levels::GoToLevelMenu);
}

// Level 161 turns random play on; 160 is still a level to play.
void Levels::onCreate() {
    if (level > kAllWon) random = 1;
}

void Levels::GoToLevel() {
    if (level <= kAllWon) {
        world().scenes().load(SceneList::classicScene(level));
        world().time().setGameSpeed(1);
        LevelChooser::mode = 0;
        AimStart::firstTime = 0;
        return;
    }
    goToRandomLevel(world());
}

void Levels::goToRandomLevel(tint::World& world) {
    const int first = SceneList::kClassicOffset + 1;
    world.scenes().load(world.random().range(first, first + SceneList::kClassicLevels));
    random = 1;
}

void Levels::GoToLevelMenu() {
    GoToLevel();
}
