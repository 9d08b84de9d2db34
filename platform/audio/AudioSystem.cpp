/*
 * Matches sound sources to the output's channels and remembers, by clip name, each clip's length
 * and decoded sound. Clips are read through clip(), which fetches only what is still lacking, so
 * one first met without a device gets its sound once openDevice() has an output. start() records
 * the source in channels_, and halt(), setVolume(), setPaused() and beginFrame() search that table
 * to find what to act on. Without an output these calls make no sound, but lengths are still read.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/audio/WavInfo.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/WorldSetup.h"

namespace tint {

namespace {
// The constant exists for its initialiser's side effect: registering the hook that gives a world
// this service.
[[maybe_unused]] const bool registered =
    WorldSetup::add([](World& world) { world.addService(std::make_unique<AudioSystem>(world.assets())); });

// Keeps what reaches the output within 0 to 1: a field of 1.7 becomes 1, and -0.2 becomes 0.
float volumeOf(const SoundPlayer& source) {
    return source.volume < 0 ? 0 : source.volume > 1 ? 1 : source.volume;
}
}  // namespace

AudioSystem::~AudioSystem() {
    if (!output_) return;
    // -1 means every channel: nothing may still be playing a clip when the clips are freed.
    output_->halt(-1);
    clips_.clear();  // decoded clips go before the device that made them
    output_.reset();
}

int AudioSystem::deviceChannelsPlaying() const {
    return output_ ? output_->playingCount() : 0;
}

int AudioSystem::deviceChannelsPaused() const {
    return output_ ? output_->pausedCount() : 0;
}

bool AudioSystem::openDevice(std::unique_ptr<SoundOutput> output) {
    if (output_) return true;
    if (!output) return false;
    // Set before the loop below, since clip() decodes only when there is an output.
    output_ = std::move(output);
    channels_.assign(SoundOutput::kChannels, nullptr);
    // The clips the scene named so far are decoded now, not at their first play.
    for (auto& [name, c] : clips_) clip(name);
    return true;
}

void AudioSystem::startPlaying(World& world) {
    if (!output_) return;
    for (auto& o : world.objects()) {
        if (!o->activeInTree() || o->removalPending()) continue;
        for (auto& c : o->components())
            if (auto* source = dynamic_cast<SoundPlayer*>(c.get()); source && source->isPlaying())
                start(*source);
    }
}

AudioSystem::Clip& AudioSystem::clip(const std::string& name) {
    Clip& c = clips_[name];
    // The failure flags stop a retry, so a bad file is tried and logged once, not at every play.
    bool needsLength = c.seconds == 0 && !c.failed;
    bool needsChunk = output_ && !c.chunk && !c.chunkFailed;
    // A clip already known plays without building its file's path again.
    if (!needsLength && !needsChunk) return c;
    auto file = assets_.sound(name);
    if (needsLength) {
        if (auto seconds = file ? wavSeconds(*file) : std::nullopt) c.seconds = *seconds;
    }
    if (needsChunk) {
        // The device decodes a whole clip into memory, so an oversized file is refused first.
        std::string problem = file ? DataFile::problem(*file) : "no such file";
        if (problem.empty()) c.chunk = output_->load(*file, problem);
        if (!c.chunk) {
            c.chunkFailed = true;
            Log::warning("cannot play sound '" + name + "': " + problem);
        } else if (c.seconds == 0) {
            c.seconds = output_->seconds(*c.chunk);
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
    // Music takes a kept channel if one is idle; when all are taken it gets -1 and competes with
    // the effects.
    if (music)
        for (int ch = 0; ch < SoundOutput::kMusicChannels; ++ch)
            if (!output_->playing(ch)) return ch;
    return -1;  // the output picks a free channel outside the kept ones
}

void AudioSystem::start(SoundPlayer& source) {
    if (!output_) return;
    // A source holds at most one channel, so starting it again cuts off its earlier sound.
    halt(source);
    Clip& c = clip(source.clip.name);
    if (!c.chunk) return;
    int channel = output_->play(freeChannel(source.loop), *c.chunk, source.loop);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;  // all channels busy
    output_->setVolume(channel, volumeOf(source));
    // A sound started during the pause is held at once, and resumeAll() later lets it go on.
    if (paused_) output_->pause(channel);
    channels_[channel] = &source;
}

void AudioSystem::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!output_) return;
    if (paused) {
        output_->pause(-1);
        return;
    }
    // Done before the resume, or effects whose time ran out during the pause would be heard again.
    // The source is asked, because a held channel still counts as playing.
    for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
        SoundPlayer* s = channels_[ch].get();
        if (s && !s->isPlaying()) {
            output_->halt(static_cast<int>(ch));
            channels_[ch] = nullptr;
        }
    }
    output_->resumeAll();
}

void AudioSystem::halt(SoundPlayer& source) {
    if (!output_) return;
    for (std::size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].get() == &source) {
            output_->halt(static_cast<int>(ch));
            channels_[ch] = nullptr;
        }
}

void AudioSystem::setVolume(SoundPlayer& source) {
    if (!output_) return;
    for (std::size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].get() == &source) output_->setVolume(static_cast<int>(ch), volumeOf(source));
}

// Volume follows the sources' field; a source whose object is gone falls silent.
void AudioSystem::beginFrame(World&) {
    if (!output_) return;
    for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
        int channel = static_cast<int>(ch);
        if (SoundPlayer* s = channels_[ch].get()) {
            if (output_->playing(channel)) output_->setVolume(channel, volumeOf(*s));
        } else if (output_->playing(channel)) {
            // An empty slot with a playing channel means the source is gone, since halt() stops
            // the channel before it clears the slot.
            output_->halt(channel);
        }
    }
}

}  // namespace tint
