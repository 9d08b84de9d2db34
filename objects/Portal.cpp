/*
 * Stores the portal's starting height and, when Used() is called, sets its look and removes the
 * object 0.7 s later.
 */
#include "objects/Portal.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/Looks.h"

TINT_COMPONENT(Portal) {
    b.field("used", &Portal::used).field("anim", &Portal::anim).op("Used", &Portal::Used);
}

void Portal::onFirstFrame() {
    y = transform().position().y;
}

void Portal::Used() {
    startRoutine(use());
}

tint::Routine Portal::use() {
    if (anim) anim->setInteger("can", 1);
    co_await tint::wait(0.7);
    world().remove(object());
}
