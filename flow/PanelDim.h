#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Shows a dimming layer (drawn under the panels, over the level) while any of the panels is up, so the
// panel and the maze do not compete for the eye.
class PanelDim : public tint::Component {
  public:
    tint::Ref<tint::SceneObject> dim;
    std::vector<tint::Ref<tint::SceneObject>> panels;

    void onFirstFrame() override;
    void onFrame() override;

  private:
    bool anyPanelUp() const;
};
