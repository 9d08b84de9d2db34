/*
 * Gives a pill's look a random value and removes the pill half a second after the player touches
 * it.
 */
#include "objects/Tabletka.h"

#include "levels/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/Shape.h"
#include "platform/view/Looks.h"

TINT_COMPONENT(Tabletka) {
    b.field("anim", &Tabletka::anim).field("box", &Tabletka::box);
}

void Tabletka::onFirstFrame() {
    if (anim) anim->setFloat("random", world().random().range(0.0f, 1.0f));
}

void Tabletka::onMeetStart(tint::SceneObject& other) {
    if (!other.hasTag(Tag::kPlayer)) return;
    // Switched off first, as the pill stays in the world for the 0.5 s wait.
    if (box) box->setEnabled(false);
    startRoutine(Destroy());
}

tint::Routine Tabletka::Destroy() {
    if (anim) anim->setInteger("can", 1);
    co_await tint::wait(0.5);
    world().remove(object());
}
