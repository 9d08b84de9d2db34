/*
 * Gives a clone a random picture on its first frame and, once Death is called, removes it after a
 * short look.
 */
#include "objects/Clone.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"

TINT_COMPONENT(Clone) {
    b.field("cloneSkins", &Clone::cloneSkins).op("Death", &Clone::Death);
}

void Clone::onFirstFrame() {
    anim = find<tint::Looks>();
    WhatSkin = world().random().range(0, 8);
    spriteRenderer = find<tint::SpriteDisplay>();
    // A template with fewer looks keeps its own picture rather than reading past the list.
    if (spriteRenderer && WhatSkin < static_cast<int>(cloneSkins.size()))
        spriteRenderer->sprite = cloneSkins[static_cast<std::size_t>(WhatSkin)];
}

void Clone::Death() {
    // Set before the routine starts, so picked() is already true during the 0.5 s in which the
    // clone still exists.
    picked_ = true;
    startRoutine(destroy());
}

tint::Routine Clone::destroy() {
    if (anim) anim->setInteger("can", 1);
    co_await tint::wait(0.5);
    world().remove(object());
}
