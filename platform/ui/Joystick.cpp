/*
 * Binds the joystick's settings to field names, registers it with the UI system when switched on,
 * and limits raw input to the unit circle.
 */
#include "platform/ui/Joystick.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace tint {

TINT_COMPONENT(Joystick) {
    b.field("deadZone", &Joystick::deadZone)
        .field("base", &Joystick::base)
        .field("knob", &Joystick::knob)
        .field("knobSize", &Joystick::knobSize);
}

Vec2 Joystick::shape(Vec2 raw) const {
    float length = raw.length();
    if (length <= deadZone || length == 0) return {};
    // Keeps the direction: (3, 4) becomes (0.6, 0.8). Shorter values beyond the dead zone pass
    // unscaled.
    if (length > 1) raw = raw * (1 / length);
    return raw;
}

void Joystick::onSwitchOn() {
    if (auto* ui = world().service<UiSystem>()) ui->add(*this);
}

void Joystick::onSwitchOff() {
    // A hidden joystick lets go, or the character would keep running.
    deflection_ = {};
    dragging_ = false;
}

}  // namespace tint
