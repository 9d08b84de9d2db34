#pragma once

#include "platform/core/Component.h"

namespace tint {

// The canvas's touch input receiver: while this component is disabled, nothing on its canvas
// can be pressed or dragged.
class CanvasInput : public Component {
  public:
    // Whether the canvas of `element` takes touches: true without a receiver on that canvas.
    static bool accepts(const SceneObject& element);
};

}  // namespace tint
