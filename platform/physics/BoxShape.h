#pragma once

#include "platform/physics/Shape.h"

namespace tint {

class BoxShape : public Shape {
  public:
    ShapeField<Vec2> size{*this, {1, 1}};  // before the object's scale
    void setSize(Vec2 s) { size = s; }
};

}  // namespace tint
