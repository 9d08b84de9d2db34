#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

// Where a UI element sits on its canvas, in reference pixels of a 1920x1080 screen scaled to fit
// the window: `anchor` is a point of the parent rectangle (0,0 bottom-left .. 1,1 top-right),
// `position` the offset of the element's pivot from it, `size` its width and height.
class UiRect : public Component {
  public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};
};

}  // namespace tint
