#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

namespace tint {

// A sound source: plays its clip (a sound effect, or looping music) at its volume. A disabled
// source stays silent and stops what it was playing.
class SoundPlayer : public Component {
  public:
    SoundRef clip;
    float volume = 1;
    bool loop = false;
    bool playOnCreate = false;

    void play();
    void stop();
    bool isPlaying() const;

    void onBuilt() override;
    void onSwitchOn() override;
    void onSwitchOff() override;
    void onRemove() override;

  private:
    bool playing_ = false;
    double startedAt_ = 0;  // the world's real time when it started
    double length_ = 0;     // seconds of the clip
};

}  // namespace tint
