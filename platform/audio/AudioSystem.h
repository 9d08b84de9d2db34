#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"

struct Mix_Chunk;

namespace tint {

class SoundPlayer;
class Assets;
struct MixerLibrary;

// Sound output on SDL2_mixer, which is loaded when the device opens. Every world has one; it only makes sound once the window opens the
// device. Without a device the sources still keep time, so game code that asks whether a sound is
// playing sees the same answers headless.
class AudioSystem : public Service {
  public:
    explicit AudioSystem(const Assets& assets) : assets_(assets) {}
    ~AudioSystem() override;

    // Opens the sound device, falling back to SDL's dummy driver, and stays silent if both fail.
    bool openDevice();
    bool hasDevice() const { return device_; }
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
        Mix_Chunk* chunk = nullptr;
        bool failed = false;       // no length: logged once
        bool chunkFailed = false;  // the device could not load it: logged once
    };
    Clip& clip(const std::string& name);
    int freeChannel(bool music);

    const Assets& assets_;
    const MixerLibrary* mixer_ = nullptr;  // loaded with the device
    bool device_ = false;
    bool paused_ = false;
    std::map<std::string, Clip> clips_;
    std::vector<Ref<SoundPlayer>> channels_;  // which source owns each mixer channel
};

}  // namespace tint
