/*
 * Keeps the menu track in step with two shared values: TurnMusic::musicOn, the stored setting, and
 * play, which the scene markers set. onCreate loads the settings and onFirstFrame finds the
 * player; until then the other methods do nothing.
 */
#include "settings/MenuMusic.h"

#include "levels/Tags.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "settings/MusicSwitch.h"
#include "settings/TurnMusic.h"

TINT_CLASS_VARIABLE(MenuMusic, play);

TINT_COMPONENT(MenuMusic) {
    b.op("Change", &MenuMusic::Change)
        .op("Changer", &MenuMusic::Changer)
        .op("PlayMusic", &MenuMusic::PlayMusic)
        .op("StopMusic", &MenuMusic::StopMusic);
}

void MenuMusic::onCreate() {
    const tint::PrefStore& prefs = world().prefs();
    if (prefs.hasKey("musicOn")) TurnMusic::musicOn = prefs.getInt("musicOn");
    if (prefs.hasKey("soundOn")) TurnMusic::soundOn = prefs.getInt("soundOn");
    keepOnlyFirst(world(), Tag::kMenuMusic, object());
}

// A track the scene does not want stays off from the start, so the menus never play both.
void MenuMusic::onFirstFrame() {
    _audioSource = find<tint::SoundPlayer>();
    // Change does not look at play, so an unwanted track has to be caught here before it is
    // called.
    if (play == 0 && TurnMusic::musicOn == 1 && _audioSource) {
        switchMusicOff(*_audioSource);
        return;
    }
    Change();
}

// Follows the music setting alone; a value other than 0 or 1 leaves the player as it is.
void MenuMusic::Change() {
    if (!_audioSource) return;
    if (TurnMusic::musicOn == 1) switchMusicOn(*_audioSource);
    if (TurnMusic::musicOn == 0) switchMusicOff(*_audioSource);
}

void MenuMusic::Changer() {
    // With music off, a change of scene must not start the track. A call before the first frame
    // also ends here, and onFirstFrame then acts on play.
    if (TurnMusic::musicOn != 1 || !_audioSource) return;
    if (play == 1) switchMusicOn(*_audioSource);
    if (play == 0) switchMusicOff(*_audioSource);
}

void MenuMusic::PlayMusic() {
    if (_audioSource && !_audioSource->isPlaying()) _audioSource->play();
}

void MenuMusic::StopMusic() {
    if (_audioSource) _audioSource->stop();
}
