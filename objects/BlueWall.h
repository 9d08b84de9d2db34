#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tint {
class BoxCollider2D;
}

// A wall that lets the player through only while it carries a clone.
class BlueWall : public tint::Component {
  public:
    tint::Ref<tint::BoxCollider2D> boxCollider;
    int check = 0;

    void Change();
    void onTriggerStay(tint::GameObject& other) override;
};
