/*
 * Binds the scroll bar's fields and reports changes of its value by calling the named operation.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/OperationCall.h"
#include "platform/core/SceneObject.h"

namespace tint {

TINT_COMPONENT(Scrollbar) {
    b.field("value", &Scrollbar::value)
        .field("vertical", &Scrollbar::vertical)
        .field("target", &Scrollbar::target)
        .field("component", &Scrollbar::component)
        .field("operation", &Scrollbar::operation);
}

void Scrollbar::setValue(float v) {
    v = std::clamp(v, 0.f, 1.f);
    // Compared after clamping, so dragging on to 1.4 when the value is already 1 calls nothing.
    // The new value is stored before the call, so the operation can read it.
    if (v == value) return;
    value = v;
    callOperation(target.get(), component, operation, 0, "scroll bar '" + object().name() + "'");
}

}  // namespace tint
