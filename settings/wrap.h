#pragma once

#include "monsters/FollowPath.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// An object that leaves the screen on one side comes back on the other; a path follower with t 1
// then heads for the next point of its path.
class wrap : public tint::Component {
  public:
    float leftConstraint = 0;
    float rightConstraint = 0;
    float bottomConstraint = 0;
    float topConstraint = 0;
    float buffer = -0.2f;
    float distanceZ = 10;
    tint::Ref<FollowPath> followPath;
    int t = 0;

    void onCreate() override;
    void onFrame() override;

  private:
    void moveTo(float x, float y);
};
