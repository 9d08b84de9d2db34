#pragma once

#include "platform/core/Component.h"

namespace tint {

// Removes its object a while after its first frame (scaled seconds): effects that show for a
// moment and go. `Remove` is there for animation events.
class Lifetime : public Component {
  public:
    float seconds = 0.5f;

    void onFirstFrame() override;
    void Remove();

  private:
    Routine expire();
};

}  // namespace tint
