/*
 * Starts a routine on the first frame that waits out `seconds`, then asks the world to remove the
 * object.
 */
#include "platform/core/Lifetime.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace tint {

void Lifetime::onFirstFrame() {
    // Zero or less starts no routine, so the object stays until something else calls Remove.
    if (seconds > 0) startRoutine(expire());
}

void Lifetime::Remove() {
    world().remove(object());
}

Routine Lifetime::expire() {
    co_await wait(seconds);
    Remove();
}

TINT_COMPONENT(Lifetime) {
    b.field("seconds", &Lifetime::seconds).op("Remove", &Lifetime::Remove);
}

}  // namespace tint
