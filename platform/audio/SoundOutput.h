#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tint {

// A clip decoded by a sound output, in the output's own form.
class SoundClip {
  public:
    virtual ~SoundClip() = default;
};

// A sound device as `AudioSystem` drives it: numbered channels, the first `kMusicChannels` of them
// kept for looping sources. The desktop's is SDL2_mixer (`MixerOutput`); the browser has its own.
class SoundOutput {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannels = 2;  // the game and the menu music may overlap

    virtual ~SoundOutput() = default;

    // Decodes a whole clip; nullptr, with the reason in `problem`, when it cannot.
    virtual std::unique_ptr<SoundClip> load(const std::filesystem::path& file, std::string& problem) = 0;
    // The decoded clip's length in seconds, for clips whose file header told none.
    virtual double seconds(const SoundClip& clip) const = 0;
    // Plays on `channel`, or with -1 on any free channel past the kept ones. Returns the channel
    // used, or -1 when every channel is busy.
    virtual int play(int channel, const SoundClip& clip, bool loop) = 0;
    virtual void halt(int channel) = 0;                     // -1: every channel
    virtual void pause(int channel) = 0;                    // -1: every channel
    virtual void resumeAll() = 0;
    virtual void setVolume(int channel, float volume) = 0;  // 0 … 1
    virtual bool playing(int channel) const = 0;            // sounding or paused
    virtual int playingCount() const = 0;
    virtual int pausedCount() const = 0;
};

}  // namespace tint
