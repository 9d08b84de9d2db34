/*
 * Keeps a source's playing state by the clock: play() notes the clip's length and the start time,
 * and isPlaying() compares them with the world's real time. The audio system, where there is one,
 * only supplies the length and makes the sound, so the state does not depend on a free mixer
 * channel.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavInfo.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace tint {

TINT_COMPONENT(AudioSource) {
    b.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || !clip) return;
    stop();
    auto* system = world().service<AudioSystem>();
    if (system) {
        length_ = system->clipSeconds(clip.name);
    } else {
        auto file = world().assets().sound(clip.name);
        length_ = file ? wavSeconds(*file).value_or(0) : 0;
    }
    startedAt_ = world().time().realTime();
    // A clip of unknown length has 0 here and never counts as playing, even when it loops.
    playing_ = length_ > 0;
    if (system && playing_) system->start(*this);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    if (auto* system = world().service<AudioSystem>()) system->halt(*this);
}

// The clock is the world's real time, so headless runs answer the same on every machine.
bool AudioSource::isPlaying() const {
    // playing_ stays set after a one-shot runs out, so the time decides: 1.5 seconds started at 10
    // count as playing until 11.5.
    if (!playing_) return false;
    return loop || world().time().realTime() - startedAt_ < length_;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onRemove() {
    stop();
}

}  // namespace tint
