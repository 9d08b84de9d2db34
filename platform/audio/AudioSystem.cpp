#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include "platform/audio/MixerLibrary.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/WavInfo.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"

namespace tint {

namespace {
[[maybe_unused]] const bool registered =
    WorldSetup::add([](World& world) { world.addService(std::make_unique<AudioSystem>(world.assets())); });

constexpr int kChannels = 32;
constexpr int kMusicChannels = 2;  // looping sources: the game and the menu music may overlap

bool openMixer(const MixerLibrary& mixer) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mixer.openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int volumeOf(const SoundPlayer& source) {
    float v = source.volume < 0 ? 0 : source.volume > 1 ? 1 : source.volume;
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

AudioSystem::~AudioSystem() {
    if (!device_) return;
    mixer_->haltChannel(-1);
    for (auto& [name, c] : clips_)
        if (c.chunk) mixer_->freeChunk(c.chunk);
    mixer_->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioSystem::deviceChannelsPlaying() const {
    return device_ ? mixer_->playing(-1) : 0;
}

int AudioSystem::deviceChannelsPaused() const {
    return device_ ? mixer_->paused(-1) : 0;
}

bool AudioSystem::openDevice() {
    if (device_) return true;
    mixer_ = MixerLibrary::get();
    if (!mixer_) {
        Log::info(std::string("sound is off: ") + SDL_GetError());
        return false;
    }
    if (!openMixer(*mixer_)) {
        Log::info(std::string("no sound device (") + SDL_GetError() + "); trying the dummy driver");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openMixer(*mixer_)) {
            Log::info(std::string("sound is off: ") + SDL_GetError());
            return false;
        }
    }
    device_ = true;
    mixer_->allocateChannels(kChannels);
    mixer_->reserveChannels(kMusicChannels);
    channels_.assign(kChannels, nullptr);
    // The clips the scene named so far are decoded now, not at their first play.
    for (auto& [name, c] : clips_) clip(name);
    return true;
}

void AudioSystem::startPlaying(World& world) {
    if (!device_) return;
    for (auto& o : world.objects()) {
        if (!o->activeInTree() || o->removalPending()) continue;
        for (auto& c : o->components())
            if (auto* source = dynamic_cast<SoundPlayer*>(c.get()); source && source->isPlaying())
                start(*source);
    }
}

AudioSystem::Clip& AudioSystem::clip(const std::string& name) {
    Clip& c = clips_[name];
    bool needsLength = c.seconds == 0 && !c.failed;
    bool needsChunk = device_ && !c.chunk && !c.chunkFailed;
    // A clip already known plays without building its file's path again.
    if (!needsLength && !needsChunk) return c;
    auto file = assets_.sound(name);
    if (needsLength) {
        if (auto seconds = file ? wavSeconds(*file) : std::nullopt) c.seconds = *seconds;
    }
    if (device_ && !c.chunk && !c.chunkFailed) {
        // The mixer decodes a whole clip into memory, so an oversized file is refused first.
        std::string problem = file ? DataFile::problem(*file) : "no such file";
        c.chunk = problem.empty() ? mixer_->loadWav(file->string().c_str()) : nullptr;
        if (!c.chunk) {
            c.chunkFailed = true;
            Log::warning("cannot play sound '" + name + "': " + (problem.empty() ? SDL_GetError() : problem));
        } else if (c.seconds == 0) {
            int freq = 0, channels = 0;
            Uint16 format = 0;
            mixer_->querySpec(&freq, &format, &channels);
            double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
            if (bytesPerSecond > 0) c.seconds = c.chunk->alen / bytesPerSecond;
        }
    }
    if (c.seconds == 0 && !c.failed) {
        c.failed = true;
        Log::warning("sound '" + name + "': cannot tell its length, so it never counts as playing");
    }
    return c;
}

void AudioSystem::prepareClip(const std::string& name) {
    clip(name);
}

double AudioSystem::clipSeconds(const std::string& name) {
    return clip(name).seconds;
}

int AudioSystem::freeChannel(bool music) {
    if (music)
        for (int ch = 0; ch < kMusicChannels; ++ch)
            if (!mixer_->playing(ch)) return ch;
    return -1;  // the mixer picks a free channel outside the reserved ones
}

void AudioSystem::start(SoundPlayer& source) {
    if (!device_) return;
    halt(source);
    Clip& c = clip(source.clip.name);
    if (!c.chunk) return;
    int channel = mixer_->playChannel(freeChannel(source.loop), c.chunk, source.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;  // all channels busy
    mixer_->volume(channel, volumeOf(source));
    if (paused_) mixer_->pause(channel);
    channels_[channel] = &source;
}

void AudioSystem::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!device_) return;
    if (paused) {
        mixer_->pause(-1);
        return;
    }
    for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
        SoundPlayer* s = channels_[ch].get();
        if (s && !s->isPlaying()) {
            mixer_->haltChannel(static_cast<int>(ch));
            channels_[ch] = nullptr;
        }
    }
    mixer_->resume(-1);
}

void AudioSystem::halt(SoundPlayer& source) {
    if (!device_) return;
    for (std::size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].get() == &source) {
            mixer_->haltChannel(static_cast<int>(ch));
            channels_[ch] = nullptr;
        }
}

void AudioSystem::setVolume(SoundPlayer& source) {
    if (!device_) return;
    for (std::size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].get() == &source) mixer_->volume(static_cast<int>(ch), volumeOf(source));
}

// Volume follows the sources' field; a source whose object is gone falls silent.
void AudioSystem::beginFrame(World&) {
    if (!device_) return;
    for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
        int channel = static_cast<int>(ch);
        if (SoundPlayer* s = channels_[ch].get()) {
            if (mixer_->playing(channel)) mixer_->volume(channel, volumeOf(*s));
        } else if (mixer_->playing(channel)) {
            mixer_->haltChannel(channel);
        }
    }
}

}  // namespace tint
