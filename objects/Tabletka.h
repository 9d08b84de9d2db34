#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Animator;
class Collider2D;
}  // namespace tint

// A pill; the door switch it causes is the player's contact rule, this is the pill's own exit.
class Tabletka : public tint::Component {
  public:
    tint::Ref<tint::Animator> anim;
    tint::Ref<tint::Collider2D> box;

    void onFirstFrame() override;
    void onTriggerEnter(tint::GameObject& other) override;
    tint::Routine Destroy();
};
