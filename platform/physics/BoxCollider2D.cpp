/*
 * Ties a box collider's members to their data field names.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/ComponentRegistry.h"

namespace tint {

TINT_COMPONENT(BoxCollider2D) {
    // The casts give inherited members the same class type as size.
    b.field("isTrigger", static_cast<bool BoxCollider2D::*>(&BoxCollider2D::isTrigger))
        .field("offset", static_cast<Vec2 BoxCollider2D::*>(&BoxCollider2D::offset))
        .field("size", &BoxCollider2D::size);
}

}  // namespace tint
