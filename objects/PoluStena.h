#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace tint

// A one-way half-wall: open (a trigger) until the player has passed it once, then solid for good.
class PoluStena : public tint::Component {
  public:
    tint::Ref<tint::BoxCollider2D> collider1;
    float alpha = 1;
    tint::Ref<tint::Animator> anim;
    tint::Ref<tint::GameObject> img;

    void onFirstFrame() override;
    void onTriggerExit(tint::GameObject& other) override;
    tint::Routine change(tint::Ref<tint::SpriteRenderer> material, float opacity);
};
