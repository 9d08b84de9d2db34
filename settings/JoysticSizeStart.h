#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Joystick.h"

// Gives a level's joystick the stored size; without one it keeps the scene's size.
class JoysticSizeStart : public tint::Component {
  public:
    tint::Ref<tint::Joystick> joystick;

    void onCreate() override;

  private:
    tint::Vec3 scale{1, 1, 1};
};
