/*
 * Binds a button's settings to field names, picks the tint its pictures are drawn in, and turns a
 * press into a call of the named operation. A primary button also offers itself to the focus
 * service when switched on.
 */
#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/OperationCall.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasInput.h"
#include "platform/ui/UiFocus.h"

namespace tint {

TINT_COMPONENT(Button) {
    b.field("target", &Button::target)
        .field("component", &Button::component)
        .field("operation", &Button::operation)
        .field("argument", &Button::argument)
        .field("pressable", &Button::pressable)
        .field("primary", &Button::primary)
        .field("round", &Button::round);
}

Color Button::drawnColor(const SceneObject& o, Color c) {
    const Button* b = o.findEnabled<Button>();
    if (!b) return c;
    // Tested before held(), so a button that is both held and unpressable looks faded, not
    // darkened.
    if (!b->pressable) return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a * 0.5f};
    if (b->held()) return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a};
    return c;
}

void Button::onSwitchOn() {
    if (!primary) return;
    // Only an offer: UiFocus moves the focus in a later beginFrame, once the button can be
    // reached.
    if (auto* focus = world().service<UiFocus>()) focus->offer(*this);
}

void Button::press() {
    if (!pressable || !isRunning() || !CanvasInput::accepts(object())) return;
    callOperation(target.get(), component, operation, argument, "button '" + object().name() + "'");
}

}  // namespace tint
