/*
 * Handles presses of the music and sound buttons. Each press flips a class-level setting between 1
 * and 0, reports the change through StateChanges, then calls Change on the mode component of the
 * tagged button. A music press also reaches the menu and game music objects, which the first frame
 * looks up by tag.
 */
#include "settings/TurnMusic.h"

#include "levels/Tags.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/StateChanges.h"
#include "settings/MenuMusic.h"
#include "settings/Music.h"
#include "settings/MusicMode.h"
#include "settings/SoundMode.h"

TINT_CLASS_VARIABLE(TurnMusic, musicOn);
TINT_CLASS_VARIABLE(TurnMusic, soundOn);

TINT_COMPONENT(TurnMusic) {
    b.field("aud", &TurnMusic::aud)
        .field("gm", &TurnMusic::gm)
        .field("gm1", &TurnMusic::gm1)
        .op("onClickMusic", &TurnMusic::onClickMusic)
        .op("onClickSound", &TurnMusic::onClickSound);
}

namespace {

template <class T>
T* componentOn(tint::SceneObject* object) {
    return object ? object->find<T>() : nullptr;
}

}  // namespace

void TurnMusic::onFirstFrame() {
    gm = world().firstTagged(Tag::kMenuMusic);
    gm1 = world().firstTagged(Tag::kGameMusic);
}

void TurnMusic::onClickMusic() {
    // A value other than 0 or 1 makes the press do nothing, so it is neither flipped nor reported.
    if (musicOn != 1 && musicOn != 0) return;
    // Taken before the flip, because the menu music calls below depend on the direction: from 1 to
    // 0 stops it, from 0 to 1 plays it.
    const bool turningOff = musicOn == 1;
    musicOn = turningOff ? 0 : 1;
    tint::StateChanges::changed(world(), &musicOn);
    if (auto* mode = componentOn<MusicMode>(world().firstTagged(Tag::kMusicButton))) mode->Change();
    auto* menu = componentOn<MenuMusic>(gm.get());
    if (menu && turningOff) menu->StopMusic();
    if (menu && !turningOff) menu->PlayMusic();
    if (menu) menu->Change();
    if (auto* game = componentOn<Music>(gm1.get())) {
        game->Change();
        game->StopMusic();
    }
}

void TurnMusic::onClickSound() {
    if (soundOn != 1 && soundOn != 0) return;
    soundOn = soundOn == 1 ? 0 : 1;
    tint::StateChanges::changed(world(), &soundOn);
    if (auto* mode = componentOn<SoundMode>(world().firstTagged(Tag::kSoundButton))) mode->Change();
}
