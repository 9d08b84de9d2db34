#include "objects/Sterka.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_COMPONENT(Sterka) {}

void Sterka::onMeetStart(tint::SceneObject& other) {
    if (other.hasTag("Player")) world().remove(object());
}
