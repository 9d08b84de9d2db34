/*
 * Turns a scrollbar value into a joystick scale and back. The first frame sets the bar from the
 * joystick's present scale; Change then goes the other way and reports the new scale.
 */
#include "settings/JoysticSize.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/StateChanges.h"

TINT_COMPONENT(JoysticSize) {
    b.field("scrollbar", &JoysticSize::scrollbar)
        .field("joystick", &JoysticSize::joystick)
        .op("Change", &JoysticSize::Change);
}

void JoysticSize::onFirstFrame() {
    if (!scrollbar || !joystick) return;
    // Inverse of the formula in Change: a scale of 1.05 puts the bar at 0.5, and 0.5 gives 1.05
    // again.
    scrollbar->setValue((joystick->transform().ownScale().x - 0.8f) * 2);
}

void JoysticSize::Change() {
    if (!scrollbar || !joystick) return;
    const float size = 0.8f + 0.5f * scrollbar->value;
    scale = {size, size, transform().position().z};
    tint::Transform& stick = joystick->transform();
    stick.setOwnScale(scale);
    tint::StateChanges::changed(world(), "JoysticSize.scale.x", stick.ownScale().x);
    tint::StateChanges::changed(world(), "JoysticSize.scale.y", stick.ownScale().y);
}
