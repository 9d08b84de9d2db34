#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"

// The goal banner shown when a level from 15 on is entered from a menu (not on a retry).
class AimStart : public tint::Component {
  public:
    static inline int firstTime = 0;

    tint::Ref<tint::Animator> anim;
    tint::Ref<tint::GameObject> exit;
    tint::Ref<tint::GameObject> sweets;
    tint::Ref<tint::GameObject> doors;
    tint::Ref<tint::GameObject> minions;
    tint::Ref<tint::GameObject> walls;

    void onFirstFrame() override;

    // How long the banner stays for the classic frontier `level`.
    static float bannerSeconds(int level);

  private:
    tint::Routine banner();
    tint::GameObject* pictureFor(int goal) const;

    int whatMode = 0;
};
