/*
 * Starts and stops one sound, and answers whether it still sounds from the clock rather than the
 * device. play() ends any earlier run, finds the clip's length and notes the start time, which
 * isPlaying() then compares. Switching off and removal both end in stop().
 */
#include "platform/audio/SoundPlayer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavInfo.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace tint {

TINT_COMPONENT(SoundPlayer) {
    b.field("clip", &SoundPlayer::clip)
        .field("volume", &SoundPlayer::volume)
        .field("loop", &SoundPlayer::loop)
        .field("playOnCreate", &SoundPlayer::playOnCreate);
}

void SoundPlayer::play() {
    if (!isRunning() || !clip) return;
    stop();
    auto* system = world().service<AudioSystem>();
    if (system) {
        length_ = system->clipSeconds(clip.name);
    } else {
        auto file = world().assets().sound(clip.name);
        length_ = file ? wavSeconds(*file).value_or(0) : 0;
    }
    startedAt_ = world().time().realTime();
    // A length of 0, as when no sound file is found without a sound system, means nothing starts,
    // even for a looping source.
    playing_ = length_ > 0;
    if (system && playing_) system->start(*this);
}

void SoundPlayer::stop() {
    if (!playing_) return;
    playing_ = false;
    if (auto* system = world().service<AudioSystem>()) system->halt(*this);
}

// The clock is the world's real time, so headless runs answer the same on every machine.
bool SoundPlayer::isPlaying() const {
    // The flag outlasts the end of a one-shot clip, so the elapsed time decides below.
    if (!playing_) return false;
    return loop || world().time().realTime() - startedAt_ < length_;
}

void SoundPlayer::onBuilt() {
    if (!clip) return;
    if (auto* system = world().service<AudioSystem>()) system->prepareClip(clip.name);
}

void SoundPlayer::onSwitchOn() {
    if (playOnCreate) play();
}

void SoundPlayer::onSwitchOff() {
    stop();
}

void SoundPlayer::onRemove() {
    stop();
}

}  // namespace tint
