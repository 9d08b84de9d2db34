#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/view/Looks.h"

// The goal banner shown when a level from 15 on is entered from a menu (not on a retry).
class AimStart : public tint::Component {
  public:
    static inline int firstTime = 0;

    tint::Ref<tint::Looks> anim;
    tint::Ref<tint::SceneObject> exit;
    tint::Ref<tint::SceneObject> sweets;
    tint::Ref<tint::SceneObject> doors;
    tint::Ref<tint::SceneObject> minions;
    tint::Ref<tint::SceneObject> walls;

    void onFirstFrame() override;

    // How long the banner stays for the classic frontier `level`.
    static float bannerSeconds(int level);

  private:
    tint::Routine banner();
    tint::SceneObject* pictureFor(int goal) const;

    int whatMode = 0;
};
