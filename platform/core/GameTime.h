#pragma once

#include <cstdint>

namespace tint {

// Frame time, time scale and the physics step accumulator.
class GameTime {
  public:
    static constexpr double kFixedStep = 1.0 / 50.0;
    static constexpr double kMaxFrame = 1.0 / 10.0;  // longer frames are clamped so physics cannot spiral

    void beginFrame(double realSeconds);
    // Takes one physics step off the accumulator when one is due.
    bool takePhysicsStep();

    float frameSeconds() const { return static_cast<float>(scaledDelta_); }
    float realFrameSeconds() const { return static_cast<float>(realDelta_); }
    float gameSpeed() const { return gameSpeed_; }
    void setGameSpeed(float scale) { gameSpeed_ = scale < 0 ? 0 : scale; }
    int wantedFrameRate() const { return wantedFrameRate_; }
    void setWantedFrameRate(int fps) { wantedFrameRate_ = fps; }
    float stepSeconds() const { return static_cast<float>(kFixedStep); }

    double time() const { return scaledTime_; }
    double realTime() const { return realTime_; }
    std::uint64_t frameCount() const { return frame_; }

    void reset() { *this = GameTime{}; }

  private:
    double scaledDelta_ = 0, realDelta_ = 0;
    double scaledTime_ = 0, realTime_ = 0;
    double accumulator_ = 0;
    float gameSpeed_ = 1;
    int wantedFrameRate_ = 60;
    std::uint64_t frame_ = 0;
};

}  // namespace tint
