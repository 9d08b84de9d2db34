/*
 * Handles a caught minion: Destroy() starts a routine that halts it, spawns the template matching
 * whatMinion at its position and removes the minion half a second later.
 */
#include "objects/Minions.h"

#include "monsters/FollowPath.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/Shape.h"
#include "platform/view/Looks.h"

TINT_COMPONENT(Minions) {
    b.field("anim", &Minions::anim)
        .field("followPath", &Minions::followPath)
        .field("whatMinion", &Minions::whatMinion)
        .field("Minion0", &Minions::Minion0)
        .field("Minion1", &Minions::Minion1)
        .field("Minion2", &Minions::Minion2)
        .field("collider2D", &Minions::collider2D)
        .op("Destroy", &Minions::Destroy);
}

void Minions::Destroy() {
    startRoutine(destroy());
}

tint::Routine Minions::destroy() {
    // Switched off before the wait, so the collider takes no further contacts while the catch look
    // plays. A whatMinion outside 0 to 2 spawns nothing.
    if (collider2D) collider2D->setEnabled(false);
    if (anim) anim->setInteger("can", 1);
    if (followPath) followPath->setEnabled(false);
    tint::Vec3 at = transform().position();
    if (whatMinion == 0) world().spawn(Minion0, at);
    if (whatMinion == 1) world().spawn(Minion1, at);
    if (whatMinion == 2) world().spawn(Minion2, at);
    co_await tint::wait(0.5);
    world().remove(object());
}
