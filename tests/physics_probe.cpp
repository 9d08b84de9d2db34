/*
 * Writes trigger hooks as text into one list shared by all probes, adding the entry before the
 * callback runs so log order follows hook order.
 */
#include "physics_probe.h"

#include "platform/core/ComponentRegistry.h"

TINT_COMPONENT(PhysicsProbe) {}

std::vector<std::string>& PhysicsProbe::log() {
    static std::vector<std::string> entries;
    return entries;
}

void PhysicsProbe::onMeetStart(tint::SceneObject& other) {
    note(other, "enter");
    if (onEnterDo) onEnterDo(other);
}

void PhysicsProbe::note(tint::SceneObject& other, const char* hook) {
    log().push_back(object().name() + ">" + other.name() + ":" + hook);
}
