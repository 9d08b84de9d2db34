#pragma once

#include "platform/physics/Shape.h"

namespace tint {

class BoxShape : public Shape {
  public:
    Vec2 size{1, 1};  // before the object's scale
    void setSize(Vec2 s) {
        size = s;
        shapeChanged();
    }
};

}  // namespace tint
