#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace tint {

// A scroll bar with a value from 0 to 1, dragged along its UiRect; a change calls the named
// operation of a component (with no argument).
class Scrollbar : public Component {
  public:
    float value = 0;
    bool vertical = false;
    ObjRef target;
    std::string component;
    std::string operation;

    void setValue(float v);  // clamps, and calls the operation when the value changes
};

}  // namespace tint
