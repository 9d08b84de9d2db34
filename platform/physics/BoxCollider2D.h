#pragma once

#include "platform/physics/Collider2D.h"

namespace tint {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};  // before the object's scale
    void setSize(Vec2 s) {
        size = s;
        shapeChanged();
    }
};

}  // namespace tint
