/*
 * Copies a stored size from the preferences onto the joystick while the object is being created.
 */
#include "settings/JoysticSizeStart.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

TINT_COMPONENT(JoysticSizeStart) {
    b.field("joystick", &JoysticSizeStart::joystick);
}

void JoysticSizeStart::onCreate() {
    const tint::PrefStore& prefs = world().prefs();
    // The presence of sizeX stands for both values; sizeY has no test of its own.
    if (!joystick || !prefs.hasKey("sizeX")) return;
    scale = {prefs.getFloat("sizeX"), prefs.getFloat("sizeY"), transform().position().z};
    joystick->transform().setOwnScale(scale);
}
