/*
 * Ties a circle collider's members to their data field names.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/core/ComponentRegistry.h"

namespace tint {

TINT_COMPONENT(CircleCollider2D) {
    // The casts give inherited members the same class type as radius.
    b.field("isTrigger", static_cast<bool CircleCollider2D::*>(&CircleCollider2D::isTrigger))
        .field("offset", static_cast<Vec2 CircleCollider2D::*>(&CircleCollider2D::offset))
        .field("radius", &CircleCollider2D::radius);
}

}  // namespace tint
