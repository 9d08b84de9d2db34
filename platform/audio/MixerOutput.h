#pragma once

#include "platform/audio/SoundOutput.h"

namespace tint {

// Sound on SDL2_mixer: 44.1 kHz stereo, falling back to SDL's dummy driver.
class MixerOutput : public SoundOutput {
  public:
    // nullptr when neither the real nor the dummy driver opens (logged).
    static std::unique_ptr<MixerOutput> open();
    ~MixerOutput() override;

    std::unique_ptr<SoundClip> load(const std::filesystem::path& file, std::string& problem) override;
    double seconds(const SoundClip& clip) const override;
    int play(int channel, const SoundClip& clip, bool loop) override;
    void halt(int channel) override;
    void pause(int channel) override;
    void resumeAll() override;
    void setVolume(int channel, float volume) override;
    bool playing(int channel) const override;
    int playingCount() const override;
    int pausedCount() const override;

  private:
    MixerOutput() = default;
};

}  // namespace tint
