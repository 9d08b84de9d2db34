/*
 * Binds the canvas's draw order and its landscape and portrait reference sizes to field names
 * through the component registry.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/ComponentRegistry.h"

namespace tint {

TINT_COMPONENT(Canvas) {
    b.field("order", &Canvas::order)
        .field("referenceWidth", &Canvas::referenceWidth)
        .field("referenceHeight", &Canvas::referenceHeight)
        .field("portraitWidth", &Canvas::portraitWidth)
        .field("portraitHeight", &Canvas::portraitHeight);
}

}  // namespace tint
