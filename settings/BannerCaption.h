#pragma once

#include "platform/core/Component.h"
#include "platform/core/FoundComponent.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tint {
class Text;
class UiRect;
}  // namespace tint

// A label that sits on a picture of the world (the goal banner's ribbon) wherever the camera puts
// it, and shows only while that picture is shown.
class BannerCaption : public tint::Component {
  public:
    tint::Ref<tint::SceneObject> target;
    tint::Vec2 offset{};  // reference pixels from the picture's centre

    void onFirstFrame() override;
    void onFrame() override;

  private:
    tint::FoundComponent<tint::Text> label_;
    tint::FoundComponent<tint::UiRect> rect_;
};
