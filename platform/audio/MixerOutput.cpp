#include "platform/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace tint {

namespace {
struct MixerClip : SoundClip {
    explicit MixerClip(Mix_Chunk* c) : chunk(c) {}
    ~MixerClip() override { Mix_FreeChunk(chunk); }
    Mix_Chunk* chunk;
};

bool openMixer() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
}  // namespace

bool AudioSystem::openDevice() {
    return hasDevice() || openDevice(MixerOutput::open());
}

std::unique_ptr<MixerOutput> MixerOutput::open() {
    if (!openMixer()) {
        Log::info(std::string("no sound device (") + Mix_GetError() + "); trying the dummy driver");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openMixer()) {
            Log::info(std::string("sound is off: ") + Mix_GetError());
            return nullptr;
        }
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannels);
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SoundClip> MixerOutput::load(const std::filesystem::path& file, std::string& problem) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        problem = Mix_GetError();
        return nullptr;
    }
    return std::make_unique<MixerClip>(chunk);
}

double MixerOutput::seconds(const SoundClip& clip) const {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<const MixerClip&>(clip).chunk->alen / bytesPerSecond : 0;
}

int MixerOutput::play(int channel, const SoundClip& clip, bool loop) {
    return Mix_PlayChannel(channel, static_cast<const MixerClip&>(clip).chunk, loop ? -1 : 0);
}

void MixerOutput::halt(int channel) {
    Mix_HaltChannel(channel);
}

void MixerOutput::pause(int channel) {
    Mix_Pause(channel);
}

void MixerOutput::resumeAll() {
    Mix_Resume(-1);
}

void MixerOutput::setVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

bool MixerOutput::playing(int channel) const {
    return Mix_Playing(channel) != 0;
}

int MixerOutput::playingCount() const {
    return Mix_Playing(-1);
}

int MixerOutput::pausedCount() const {
    return Mix_Paused(-1);
}

}  // namespace tint
