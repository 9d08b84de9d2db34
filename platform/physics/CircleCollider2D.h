#pragma once

#include "platform/physics/Collider2D.h"

namespace tint {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;  // before the object's scale (the larger of x and y)
    void setRadius(float r) {
        radius = r;
        shapeChanged();
    }
};

}  // namespace tint
