#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/view/Camera.h"

// Stretches an object drawn for a 12.74 x 6.92 view so that it covers the camera's whole view,
// its width following the screen's aspect ratio. Acts once, before the first frame.
class Scale : public tint::Component {
  public:
    float ScreenSizeX = 0;
    float ScreenSizeY = 0;
    tint::Ref<tint::Camera> MainCamera;

    void onFirstFrame() override;
    // Covers the view as it is now (the window may change shape later).
    void Cover();

  private:
    tint::Vec2 bottomLeft{}, bottomRight{}, topLeft{}, topRight{};
    tint::Vec2 Visota{}, Shirina{};
    float ScaleX = 0, ScaleY = 0;
};
