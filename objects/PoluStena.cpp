#include "objects/PoluStena.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

TINT_COMPONENT(PoluStena) {
    b.field("alpha", &PoluStena::alpha).field("img", &PoluStena::img);
}

// Every sprite display already holds its own copy of the material colour, so fading this
// half-wall leaves the others alone.
void PoluStena::onFirstFrame() {
    collider1 = getComponent<tint::BoxCollider2D>();
    anim = getComponent<tint::Animator>();
}

void PoluStena::onTriggerExit(tint::GameObject& other) {
    if (!other.compareTag("Player")) return;
    if (collider1) collider1->setTrigger(false);
    startRoutine(change(getComponent<tint::SpriteRenderer>(), alpha));
}

tint::Routine PoluStena::change(tint::Ref<tint::SpriteRenderer> material, float opacity) {
    if (anim) anim->setInteger("can", 1);
    co_await tint::wait(0.42);
    if (anim) anim->setInteger("can", 2);
    if (material) material->materialColor.a = opacity;
}
