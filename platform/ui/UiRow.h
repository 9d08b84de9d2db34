#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace tint {

// Keeps a row of elements centred on their parent whatever of them is shown: the active ones are
// set `gap` reference pixels apart (centre to centre), across the middle.
class UiRow : public Component {
  public:
    std::vector<ObjRef> items;
    float gap = 190;

    void onFirstFrame() override { arrange(); }
    void onFrame() override { arrange(); }
    void arrange();
};

}  // namespace tint
