/*
 * Plays sound through SDL_mixer, reached by function pointers looked up at run time.
 * MixerOutput::open() must succeed first: it loads the library, opens the device, with the dummy
 * driver as second choice, and sets up the channels. The other methods then go through mixer(),
 * which relies on that load. Clips from load() hold the mixer's own chunks, so they must be
 * destroyed before the output closes the device.
 */
#include "platform/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace tint {

namespace {
// SDL_mixer is loaded when sound first opens, not with the game: it brings a dozen codec libraries
// (FluidSynth with GLib, ModPlug, mpg123, Opus and Vorbis files, FLAC) that a start before its
// first picture does not need.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// Pointers are null until loadInto() fills them; a new function needs a member here and a
// resolve() call there.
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
};

template <typename Function>
bool resolve(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(dlsym(library, name));
    if (!into) SDL_SetError("%s has no %s", kMixerLibrary, name);
    return into != nullptr;
}

bool loadInto(MixerLibrary& m) {
    // Kept for the life of the process: the mixer's codecs may hold threads of their own.
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        SDL_SetError("cannot load %s: %s", kMixerLibrary, dlerror());
        return false;
    }
    // The chain stops at the first name not found, so SDL's error names that one; the members
    // after it stay null, and loadMixer() then hands out no table.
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

// The library, loaded on the first call (once for the process); null, the reason in SDL's error,
// when it cannot be.
const MixerLibrary* loadMixer() {
    static MixerLibrary library;
    static const bool loaded = loadInto(library);
    return loaded ? &library : nullptr;
}

// Dereferences without a check: call it only once loadMixer() has returned a table, which open()
// makes sure of.
const MixerLibrary& mixer() {
    return *loadMixer();
}

// Owns its chunk and frees it through the mixer, so it must go before closeAudio(); AudioSystem's
// destructor clears its clips first.
struct MixerClip : SoundClip {
    explicit MixerClip(Mix_Chunk* c) : chunk(c) {}
    ~MixerClip() override { mixer().freeChunk(chunk); }
    Mix_Chunk* chunk;
};

bool openMixer() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mixer().openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // Shut down so that a second call initialises audio afresh and reads the driver variable
    // again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
}  // namespace

bool AudioSystem::openDevice() {
    return hasDevice() || openDevice(MixerOutput::open());
}

std::unique_ptr<MixerOutput> MixerOutput::open() {
    if (!loadMixer()) {
        Log::info(std::string("sound is off: ") + SDL_GetError());
        return nullptr;
    }
    if (!openMixer()) {
        Log::info(std::string("no sound device (") + SDL_GetError() + "); trying the dummy driver");
        // SDL reads this variable when audio is initialised. The dummy driver is silent, but
        // channels still run and finish.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openMixer()) {
            Log::info(std::string("sound is off: ") + SDL_GetError());
            return nullptr;
        }
    }
    mixer().allocateChannels(kChannels);
    // The first kMusicChannels channels are passed over when play() gets -1, so effects cannot
    // take them; AudioSystem::freeChannel() hands them to looping sounds.
    mixer().reserveChannels(kMusicChannels);
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput() {
    mixer().haltChannel(-1);
    mixer().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SoundClip> MixerOutput::load(const std::filesystem::path& file, std::string& problem) {
    Mix_Chunk* chunk = mixer().loadWav(file.string().c_str());
    if (!chunk) {
        problem = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<MixerClip>(chunk);
}

double MixerOutput::seconds(const SoundClip& clip) const {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    mixer().querySpec(&freq, &format, &channels);
    // The mixer converts a clip to the device's format on loading, so the device's numbers apply:
    // 44100 Hz, 2 channels and 16 bits make 176400 bytes a second, and a chunk of 88200 bytes
    // lasts 0.5 s.
    double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<const MixerClip&>(clip).chunk->alen / bytesPerSecond : 0;
}

int MixerOutput::play(int channel, const SoundClip& clip, bool loop) {
    // A loop count of -1 repeats without end and 0 plays once. The result is -1 when no channel
    // could be had, which AudioSystem::start() checks.
    return mixer().playChannel(channel, static_cast<const MixerClip&>(clip).chunk, loop ? -1 : 0);
}

void MixerOutput::halt(int channel) {
    mixer().haltChannel(channel);
}

void MixerOutput::pause(int channel) {
    mixer().pause(channel);
}

void MixerOutput::resumeAll() {
    mixer().resume(-1);
}

void MixerOutput::setVolume(int channel, float volume) {
    // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6, which becomes 90. The volume must
    // not be negative, as the mixer takes -1 as a question, not a setting.
    mixer().volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

bool MixerOutput::playing(int channel) const {
    // A paused channel counts as playing here, so freeChannel() does not hand it out.
    return mixer().playing(channel) != 0;
}

int MixerOutput::playingCount() const {
    return mixer().playing(-1);
}

int MixerOutput::pausedCount() const {
    return mixer().paused(-1);
}

}  // namespace tint
