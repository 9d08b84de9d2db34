#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tint {
class BoxShape;
}

// A wall that lets the player through only while it carries a clone.
class BlueWall : public tint::Component {
  public:
    tint::Ref<tint::BoxShape> boxCollider;
    int check = 0;

    void Change();
    void onMeeting(tint::SceneObject& other) override;
};
