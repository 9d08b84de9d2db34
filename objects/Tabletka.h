#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Looks;
class Shape;
}  // namespace tint

// A pill; the door switch it causes is the player's contact rule, this is the pill's own exit.
class Tabletka : public tint::Component {
  public:
    tint::Ref<tint::Looks> anim;
    tint::Ref<tint::Shape> box;

    void onFirstFrame() override;
    void onMeetStart(tint::SceneObject& other) override;
    tint::Routine Destroy();
};
