/*
 * Ties a box shape's members to their data field names.
 */
#include "platform/physics/BoxShape.h"

#include "platform/core/ComponentRegistry.h"

namespace tint {

TINT_COMPONENT(BoxShape) {
    // The casts give inherited members the same class type as size.
    b.field("trigger", static_cast<ShapeField<bool> BoxShape::*>(&BoxShape::triggerOn))
        .field("offset", static_cast<ShapeField<Vec2> BoxShape::*>(&BoxShape::offset))
        .field("size", &BoxShape::size);
}

}  // namespace tint
