/*
 * Removes its own object as soon as something tagged kPlayer touches it, without delay.
 */
#include "objects/Sterka.h"

#include "levels/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_COMPONENT(Sterka) {}

void Sterka::onMeetStart(tint::SceneObject& other) {
    if (other.hasTag(Tag::kPlayer)) world().remove(object());
}
