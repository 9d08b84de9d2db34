#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace tint {

class SoundPlayer;
class Assets;

// The sound of a world's sources. Every world has one; it only makes sound once the window opens a
// device (a `SoundOutput`). Without a device the sources still keep time, so game code that asks
// whether a sound is playing sees the same answers headless.
class AudioSystem : public Service {
  public:
    explicit AudioSystem(const Assets& assets) : assets_(assets) {}
    ~AudioSystem() override;

    // Opens the platform's sound device (the desktop's: SDL2_mixer, falling back to SDL's dummy
    // driver), and stays silent if that fails.
    bool openDevice();
    // Makes sound through `output`; false (and silent) for none.
    bool openDevice(std::unique_ptr<SoundOutput> output);
    bool hasDevice() const { return output_ != nullptr; }
    // With a device opened after the scene began (the window opens it once the first frame is
    // shown): the sources already playing start sounding now.
    void startPlaying(World& world);

    // Seconds of a clip (from its WAV header); 0 for a clip that cannot be read (logged once).
    double clipSeconds(const std::string& name);
    // Reads a clip ahead of its first play (its length; its sound too once there is a device).
    void prepareClip(const std::string& name);

    // The sources' side: start and stop the sound of one source.
    void start(SoundPlayer& source);
    void halt(SoundPlayer& source);
    void setVolume(SoundPlayer& source);

    // While the game is in the background nothing sounds; coming back, the music goes on and
    // effects whose time has passed stay quiet.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // What the device itself reports: channels sounding, and channels held by the pause.
    int deviceChannelsPlaying() const;
    int deviceChannelsPaused() const;

    void beginFrame(World& world) override;

  private:
    struct Clip {
        double seconds = 0;
        std::unique_ptr<SoundClip> chunk;
        bool failed = false;       // no length: logged once
        bool chunkFailed = false;  // the device could not load it: logged once
    };
    Clip& clip(const std::string& name);
    int freeChannel(bool music);

    const Assets& assets_;
    std::unique_ptr<SoundOutput> output_;
    bool paused_ = false;
    std::map<std::string, Clip> clips_;
    std::vector<Ref<SoundPlayer>> channels_;  // which source owns each mixer channel
};

}  // namespace tint
