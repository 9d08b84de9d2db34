#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// The choose button of a skin card: wears the skin and has every card redraw itself.
class ChooseSkin : public tint::Component {
  public:
    int SkinNumber = 0;
    std::vector<tint::ObjRef> skinsChange;

    void onFirstFrame() override;
    void ChangeSkin();
};
