#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Opens and closes a panel object; animation events of a panel's looks call it.
class PanelSwitch : public tint::Component {
  public:
    tint::Ref<tint::SceneObject> panel;

    void Open();
    void Close();
};
