/*
 * Opens the SDL_mixer shared library at run time and fills a table with the addresses of its
 * functions. get() does this on its first call and then keeps returning the same table, or null if
 * the library or any one of the names was not found.
 */
#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <string>

namespace tint {

namespace {
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool resolve(void* library, const char* name, Function& into) {
    // dlsym knows only the name and the cast accepts any type, so each name must be paired with
    // the right member by hand.
    into = reinterpret_cast<Function>(dlsym(library, name));
    if (!into) SDL_SetError("%s has no %s", kLibrary, name);
    return into != nullptr;
}

bool loadInto(MixerLibrary& m) {
    // Kept for the life of the process: the mixer's codecs may hold threads of their own.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        SDL_SetError("cannot load %s: %s", kLibrary, dlerror());
        return false;
    }
    return resolve(library, "Mix_OpenAudio", m.openAudio) && resolve(library, "Mix_CloseAudio", m.closeAudio) &&
           resolve(library, "Mix_QuerySpec", m.querySpec) &&
           resolve(library, "Mix_AllocateChannels", m.allocateChannels) &&
           resolve(library, "Mix_ReserveChannels", m.reserveChannels) &&
           resolve(library, "Mix_LoadWAV", m.loadWav) && resolve(library, "Mix_FreeChunk", m.freeChunk) &&
           resolve(library, "Mix_PlayChannel", m.playChannel) &&
           resolve(library, "Mix_HaltChannel", m.haltChannel) && resolve(library, "Mix_Playing", m.playing) &&
           resolve(library, "Mix_Paused", m.paused) && resolve(library, "Mix_Pause", m.pause) &&
           resolve(library, "Mix_Resume", m.resume) && resolve(library, "Mix_Volume", m.volume);
}
}  // namespace

const MixerLibrary* MixerLibrary::get() {
    static MixerLibrary library;
    // A failure is kept too: later calls return null without trying again.
    static const bool loaded = loadInto(library);
    return loaded ? &library : nullptr;
}

}  // namespace tint
