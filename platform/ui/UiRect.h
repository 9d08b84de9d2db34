#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

// Where a UI element sits on its canvas, in reference pixels of a 1920x1080 screen scaled to fit
// the window: `anchor` is a point of the parent rectangle (0,0 bottom-left .. 1,1 top-right),
// `position` the offset of the element's pivot from it, `size` its width and height.
// The portrait values, where set, replace them on a screen taller than wide (a canvas with a
// portrait reference lays its elements out for that shape).
class UiRect : public Component {
  public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};
    Vec2 portraitAnchor{kUnset, kUnset};
    Vec2 portraitPivot{kUnset, kUnset};
    Vec2 portraitPosition{kUnset, kUnset};
    Vec2 portraitSize{kUnset, kUnset};
    float portraitScale = 1;      // grows or shrinks the element and its children on a tall screen
    bool portraitHidden = false;  // drawn and pressable only on a landscape screen

    static constexpr float kUnset = 1e30f;
    static Vec2 pick(Vec2 landscape, Vec2 portrait, bool tall) {
        return tall && portrait.x != kUnset ? portrait : landscape;
    }
};

}  // namespace tint
