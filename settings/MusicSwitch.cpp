/*
 * Switches music by enabling or disabling its sound player, and keeps music objects alive across
 * scene loads.
 */
#include "settings/MusicSwitch.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

void switchMusicOn(tint::SoundPlayer& source) {
    if (!source.enabled()) {
        source.setEnabled(true);
        return;
    }
    if (source.playOnCreate && source.isRunning() && !source.isPlaying()) source.play();
}

void switchMusicOff(tint::SoundPlayer& source) {
    source.setEnabled(false);
}

void keepOnlyFirst(tint::World& world, const char* tag, tint::SceneObject& self) {
    // A tagged self is in the count too, so more than one means that another object already holds
    // the tag.
    if (world.allTagged(tag).size() > 1) world.remove(self);
    world.keepAcrossLoads(self);
}
