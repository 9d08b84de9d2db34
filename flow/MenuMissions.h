#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/view/Looks.h"

// The missions panel of the main menu: opens and closes, and starts missions mode.
class MenuMissions : public tint::Component {
  public:
    static inline int MissionLevel1 = 0;

    static constexpr float kStageSeconds = 75.0f;
    static constexpr int kStageLives = 3;

    tint::Ref<tint::Looks> anim;
    tint::Ref<tint::SceneObject> player;

    void Show();
    void Go(int ignored);

  private:
    int WhatShow = 0;
};
