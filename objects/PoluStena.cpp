#include "objects/PoluStena.h"

#include "levels/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxShape.h"
#include "platform/view/Looks.h"
#include "platform/view/SpriteDisplay.h"

TINT_COMPONENT(PoluStena) {
    b.field("alpha", &PoluStena::alpha).field("img", &PoluStena::img);
}

// Every sprite display already holds its own copy of the material colour, so fading this
// half-wall leaves the others alone.
void PoluStena::onFirstFrame() {
    collider1 = find<tint::BoxShape>();
    anim = find<tint::Looks>();
}

void PoluStena::onMeetEnd(tint::SceneObject& other) {
    if (!other.hasTag(Tag::kPlayer)) return;
    if (collider1) collider1->setTrigger(false);
    startRoutine(change(find<tint::SpriteDisplay>(), alpha));
}

tint::Routine PoluStena::change(tint::Ref<tint::SpriteDisplay> material, float opacity) {
    if (anim) anim->setInteger("can", 1);
    co_await tint::wait(0.42);
    if (anim) anim->setInteger("can", 2);
    if (material) material->materialColor.a = opacity;
}
