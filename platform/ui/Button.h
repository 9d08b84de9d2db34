#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Pressable.h"
#include "platform/core/Ref.h"

namespace tint {

// A pressable area (its UiRect) that calls a public operation of a component by name, with an
// optional integer argument: `target` object, `component` class name, `operation` name.
class Button : public Component, public Pressable {
public:
    ObjRef target;
    std::string component;
    std::string operation;
    int argument = 0;
    bool interactable = true;

    void press() override;
};

}  // namespace tint
