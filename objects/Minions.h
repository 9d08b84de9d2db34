#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Looks;
class Shape;
}  // namespace tint

class FollowPath;

// A minion walking its path until the player catches it.
class Minions : public tint::Component {
  public:
    tint::Ref<tint::Looks> anim;
    tint::Ref<FollowPath> followPath;
    int whatMinion = 0;
    tint::TemplateRef Minion0;
    tint::TemplateRef Minion1;
    tint::TemplateRef Minion2;
    tint::Ref<tint::Shape> collider2D;

    // Caught: stops, shows its catch effect and goes 0.5 s later.
    void Destroy();
    tint::Routine destroy();
};
