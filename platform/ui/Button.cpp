#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasInput.h"
#include "platform/ui/OperationCall.h"

namespace tint {

TINT_COMPONENT(Button) {
    b.field("target", &Button::target)
        .field("component", &Button::component)
        .field("operation", &Button::operation)
        .field("argument", &Button::argument)
        .field("interactable", &Button::interactable);
}

void Button::press() {
    if (!interactable || !isActiveAndEnabled() || !CanvasInput::accepts(gameObject())) return;
    callOperation(target.get(), component, operation, argument, "button '" + gameObject().name() + "'");
}

}  // namespace tint
