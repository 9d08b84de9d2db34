#pragma once

#include <SDL_mixer.h>

namespace tint {

// SDL_mixer, loaded when the sound device first opens rather than with the game: it brings a dozen
// codec libraries (FluidSynth with GLib, FLAC, Vorbis, Opus, mpg123, ModPlug) that a start before
// its first picture does not need. The mixer's functions are reached through here.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) reserveChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Paused) paused = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_Volume) volume = nullptr;

    // The library, loaded on the first call; null when it cannot be (the reason in SDL's error).
    static const MixerLibrary* get();
};

}  // namespace tint
