#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Looks;
class BoxShape;
class SpriteDisplay;
}  // namespace tint

// A one-way half-wall: open (a trigger) until the player has passed it once, then solid for good.
class PoluStena : public tint::Component {
  public:
    tint::Ref<tint::BoxShape> collider1;
    float alpha = 1;
    tint::Ref<tint::Looks> anim;
    tint::Ref<tint::SceneObject> img;

    void onFirstFrame() override;
    void onMeetEnd(tint::SceneObject& other) override;
    tint::Routine change(tint::Ref<tint::SpriteDisplay> material, float opacity);
};
