#include "platform/core/GameTime.h"

#include <algorithm>

namespace tint {

namespace {
// Sums of float-sized frame times drift; deadlines and steps compare with this slack.
constexpr double kSlack = 1e-6;
}  // namespace

void GameTime::beginFrame(double realSeconds) {
    ++frame_;
    realDelta_ = std::max(0.0, realSeconds);
    realTime_ += realDelta_;
    scaledDelta_ = std::min(realDelta_, kMaxFrame) * gameSpeed_;
    scaledTime_ += scaledDelta_;
    accumulator_ += scaledDelta_;
}

bool GameTime::takePhysicsStep() {
    if (accumulator_ + kSlack < kFixedStep) return false;
    accumulator_ -= kFixedStep;
    if (accumulator_ < 0) accumulator_ = 0;
    return true;
}

}  // namespace tint
