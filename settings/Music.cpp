/*
 * Keeps the game track in step with the music setting and with play, the flag set by scene
 * markers. Its player comes from the scene data, so Changer can act even before the first frame.
 */
#include "settings/Music.h"

#include "levels/Tags.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "settings/MusicSwitch.h"
#include "settings/TurnMusic.h"

TINT_CLASS_VARIABLE(Music, play);
TINT_CLASS_VARIABLE(Music, firster);

TINT_COMPONENT(Music) {
    b.field("_audioSource", &Music::_audioSource)
        .op("Change", &Music::Change)
        .op("Changer", &Music::Changer)
        .op("PlayMusic", &Music::PlayMusic)
        .op("StopMusic", &Music::StopMusic);
}

void Music::onCreate() {
    keepOnlyFirst(world(), Tag::kGameMusic, object());
}

// A track the scene does not want stays off from the start, so the menus never play both.
void Music::onFirstFrame() {
    // Change goes by the music setting alone and would start the track here, so this case returns
    // before reaching it.
    if (play == 0 && TurnMusic::musicOn == 1 && _audioSource) {
        switchMusicOff(*_audioSource);
        return;
    }
    Change();
}

void Music::Change() {
    if (!_audioSource) return;
    if (TurnMusic::musicOn == 1) switchMusicOn(*_audioSource);
    if (TurnMusic::musicOn == 0) switchMusicOff(*_audioSource);
}

// Applies play while music is on; with music off the player is left alone, and play keeps its
// value for later.
void Music::Changer() {
    if (TurnMusic::musicOn != 1 || !_audioSource) return;
    if (play == 1) {
        switchMusicOn(*_audioSource);
        // Brings the track back at full volume, whatever level it was left at.
        _audioSource->volume = 1;
    } else if (play == 0) {
        switchMusicOff(*_audioSource);
    }
}

void Music::PlayMusic() {
    if (_audioSource && !_audioSource->isPlaying()) _audioSource->play();
}

void Music::StopMusic() {
    if (_audioSource) _audioSource->stop();
}
