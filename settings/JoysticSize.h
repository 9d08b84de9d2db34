#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"

// The joystick-size slider of the settings: 0..1 gives a joystick scale of 0.8..1.3, shown on a
// preview joystick and stored under "sizeX" and "sizeY".
class JoysticSize : public tint::Component {
  public:
    tint::Ref<tint::Scrollbar> scrollbar;
    tint::Ref<tint::Joystick> joystick;

    void onFirstFrame() override;
    void Change();

  private:
    tint::Vec3 scale{1, 1, 1};
};
