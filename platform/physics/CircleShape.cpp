/*
 * Ties a circle shape's members to their data field names.
 */
#include "platform/physics/CircleShape.h"

#include "platform/core/ComponentRegistry.h"

namespace tint {

TINT_COMPONENT(CircleShape) {
    // The casts give inherited members the same class type as radius.
    b.field("trigger", static_cast<ShapeField<bool> CircleShape::*>(&CircleShape::triggerOn))
        .field("offset", static_cast<ShapeField<Vec2> CircleShape::*>(&CircleShape::offset))
        .field("radius", &CircleShape::radius);
}

}  // namespace tint
