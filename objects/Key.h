#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace tint {
class Looks;
class SceneObject;
}  // namespace tint

// A key: bobs in place until the character takes it, then opens one lock on every exit.
class Key : public tint::Component {
  public:
    float t = 0;
    float Amp = 0.1f;
    float freq = 5;
    float offset = 0;
    tint::Vec2 StartPos{};
    tint::ObjRef WhiteExit;
    tint::ObjRef RedExit;
    tint::ObjRef GreenExit;
    int used = 0;
    tint::Ref<tint::Looks> anim;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onMeetStart(tint::SceneObject& other) override;

    tint::Routine Destroy();
};
