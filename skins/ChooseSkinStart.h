#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Shows the object of the current skin out of one object per skin, when it is created.
class ChooseSkinStart : public tint::Component {
  public:
    std::vector<tint::ObjRef> skins;

    void onCreate() override;

    // Where a skin sits in `skins`: 0-7 as numbered, then 100-103, 200, 201, 300, 301; -1 for others.
    static int displayPosition(int skin);
};
