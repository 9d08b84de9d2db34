/*
 * Answers whether an element may be pressed, from the receiver on its nearest canvas.
 */
#include "platform/ui/CanvasInput.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace tint {

TINT_COMPONENT(CanvasInput) {}

bool CanvasInput::accepts(const SceneObject& element) {
    Canvas* canvas = UiLayout::canvasOf(element);
    // Off every canvas, no receiver could switch touches off.
    if (!canvas) return true;
    auto* receiver = canvas->find<CanvasInput>();
    return !receiver || receiver->enabled();
}

}  // namespace tint
