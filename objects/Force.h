#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace tint {
class Looks;
class SoundPlayer;
class SceneObject;
class PhysicsBody;
}  // namespace tint

class AdsManager;
class Character;

// The character's colour and its passage through coloured doors and half-walls: records the door,
// pushes the body through to the far side, gives the door's colour, and kills on a second pass.
class Force : public tint::Component {
  public:
    static inline float color = 0.0f;
    static inline int move = 0;
    static inline int crossing = 0;
    static inline float DoorPosX = 0.0f;
    static inline float DoorPosY = 0.0f;
    static inline float DoorAngle = 0.0f;

    tint::Vec2 direction{};
    float accelerate = 0;
    tint::Ref<tint::PhysicsBody> rb;
    int DoorPos = 0;
    int DoorPos1 = 0;
    tint::Ref<tint::Looks> anim;
    tint::Ref<tint::SoundPlayer> DoorCollision;
    tint::ObjRef gm;
    tint::Ref<Character> player;
    tint::Ref<AdsManager> ad;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onMeetStart(tint::SceneObject& other) override;
    void onMeetEnd(tint::SceneObject& other) override;

    // Shows Force.color on the skin's "Color" look.
    void Change();
    tint::Routine wait();

  private:
    struct DoorRow {
        float deathColor;
        float allowedA, allowedB;
        float given;
    };
    void enterColouredDoor(tint::SceneObject& door, bool green);
    void applyRow(const DoorRow& row);
    void recordDoor(tint::SceneObject& door);
    // Returns the push the character's side of the door calls for, or 0.
    int sideTest(int which) const;
    void die();
};
