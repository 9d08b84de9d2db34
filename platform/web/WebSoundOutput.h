#pragma once

#include "platform/audio/SoundOutput.h"

namespace tint {

// Sound through the browser's Web Audio: clips decoded by the browser, one source and gain per
// channel. The browser starts sound only after the player's first touch, click or key; sources
// started before then sound from that moment.
class WebSoundOutput : public SoundOutput {
  public:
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
};

}  // namespace tint
