#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "monsters/MovementPath.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Looks;
class Shape;
class SceneObject;
class LoadContext;
}  // namespace tint

enum class MovementType { Moveing = 0, Lerping = 1 };

// Scene files write the movement type as "Moveing" / "Lerping" or as 0 / 1.
void loadField(MovementType& out, const nlohmann::json& v, tint::LoadContext& ctx);

// Walks an object along a MovementPath: minions, the pink monster and the guide. Also their
// contacts: the "PinkWin" rule, ghost portals, the pink monster's keys and death, the guide's end.
class FollowPath : public tint::Component {
  public:
    static inline int color = 0;

    MovementType Type = MovementType::Moveing;
    tint::Ref<MovementPath> MyPath;
    float speed = 1;
    float maxDistance = 0.1f;
    std::optional<PathPointIterator> pointInPath;
    int keyStart = 0;
    int keyCount = 0;
    int startColor = 0;
    float waiter = 0;
    tint::Ref<tint::Looks> anim;
    tint::Ref<tint::Looks> glaz;
    tint::Ref<tint::Looks> rab;
    tint::TemplateRef DestroyMonster;
    tint::Ref<tint::Shape> collider2D;
    tint::Ref<tint::SceneObject> blue1, blue2, green1, green2, red1, red2;
    int IgnoreRed = 0;
    int IgnoreGreen = 0;
    int IgnoreBlue = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onMeetStart(tint::SceneObject& other) override;
    void dumpState(nlohmann::json& into) const override;

    // Advances the point iterator once (animation events, and the screen wrap).
    void next();
    void wait();
    void Awaker();
    void Death();
    void LoseKey1();
    void Rab();

    tint::Routine waiting();
    tint::Routine death();
    tint::Routine loseKey();
    tint::Routine DestroyRab();
    tint::Routine waitingPortalBlue1();
    tint::Routine waitingPortalBlue2();
    tint::Routine waitingPortalGreen1();
    tint::Routine waitingPortalGreen2();
    tint::Routine waitingPortalRed1();
    tint::Routine waitingPortalRed2();

    float savedSpeed() const { return saveSpeed; }
    int blueUsed() const { return portalBlueUsed; }
    int greenUsed() const { return portalGreenUsed; }
    int redUsed() const { return portalRedUsed; }
    // Seconds left of a stand (the start's wait or a ghost portal's), 0 while walking.
    double standsFor() const;

  private:
    void arm(bool fresh);
    void stepTowards(tint::Vec3 target);
    void setAnim(int can);
    // The shared step after every ghost-portal wait: speed back, next point, out at the partner.
    void comeOut(tint::SceneObject* partner);
    tint::Routine ghostJump(int& ignore, int& used, tint::Ref<tint::SceneObject> partner, bool countsDown,
                            bool usedOnArrival);

    float saveSpeed = 0;
    double standsUntil_ = 0;  // game time the current stand ends
    int portalBlueUsed = 0;
    int portalGreenUsed = 0;
    int portalRedUsed = 0;
};
