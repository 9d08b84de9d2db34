/*
 * Exposes Destroy as a named operation that removes the object carrying this component.
 */
#include "objects/ZamokDestroy.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_COMPONENT(ZamokDestroy) {
    b.op("Destroy", &ZamokDestroy::Destroy);
}

void ZamokDestroy::Destroy() {
    world().remove(object());
}
