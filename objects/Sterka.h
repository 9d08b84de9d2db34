#pragma once

#include "platform/core/Component.h"

// An eraser: gone as soon as the player touches it.
class Sterka : public tint::Component {
  public:
    void onMeetStart(tint::SceneObject& other) override;
};
