#include "objects/Sterka.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_COMPONENT(Sterka) {}

void Sterka::onTriggerEnter(tint::GameObject& other) {
    if (other.compareTag("Player")) world().remove(gameObject());
}
