/*
 * Picks a random picture for a candy and removes it half a second after the player touches it,
 * leaving time for the look set by `can`.
 */
#include "objects/Sweet.h"

#include "levels/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/Shape.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"

TINT_COMPONENT(Sweet) {
    b.field("sweetSkins", &Sweet::sweetSkins).field("anim", &Sweet::anim).field("box", &Sweet::box);
}

void Sweet::onCreate() {
    if (anim) anim->setFloat("random", world().random().range(0.0f, 1.0f));
}

void Sweet::onFirstFrame() {
    // WhatSkin keeps the drawn number even when the list is too short for it.
    WhatSkin = world().random().range(0, 7);
    spriteRenderer = find<tint::SpriteDisplay>();
    // A template with fewer looks keeps its own picture rather than reading past the list.
    if (spriteRenderer && WhatSkin < static_cast<int>(sweetSkins.size()))
        spriteRenderer->sprite = sweetSkins[static_cast<std::size_t>(WhatSkin)];
}

void Sweet::onMeetStart(tint::SceneObject& other) {
    if (!other.hasTag(Tag::kPlayer)) return;
    // Off before the wait, so a second touch doesn't start Destroy() again.
    if (box) box->setEnabled(false);
    startRoutine(Destroy());
}

tint::Routine Sweet::Destroy() {
    if (anim) anim->setInteger("can", 2);
    co_await tint::wait(0.5);
    world().remove(object());
}
