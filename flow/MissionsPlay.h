#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// A missions stage: the 75-second clock, the three lives and the panel shown when the mission is lost.
class MissionsPlay : public tint::Component {
  public:
    static inline int lifes = 3;
    static inline int etap = 0;

    tint::Ref<tint::SceneObject> FullLose;
    tint::Ref<tint::Image> image;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void ChangeLives();
    void Etap(int ignored);

    float secondsLeft() const { return timeLeft; }

  private:
    void showFullLose();

    tint::Ref<tint::SceneObject> life1;
    tint::Ref<tint::SceneObject> life2;
    tint::Ref<tint::SceneObject> life3;
    float timeLeft = 75;
    int first = 0;
};
