#pragma once

#include "platform/physics/Shape.h"

namespace tint {

class CircleShape : public Shape {
  public:
    ShapeField<float> radius{*this, 0.5f};  // before the object's scale (the larger of x and y)
    void setRadius(float r) { radius = r; }
};

}  // namespace tint
