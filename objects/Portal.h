#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Looks;
}

// One end of the player's portal pair; a used pair closes and goes, so each pair takes the player once.
class Portal : public tint::Component {
  public:
    float y = 0;
    int used = 0;
    tint::Ref<tint::Looks> anim;

    void onFirstFrame() override;
    void Used();
    tint::Routine use();
};
