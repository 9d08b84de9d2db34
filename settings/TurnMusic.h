#pragma once

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The music and sound buttons of the settings: each flips its setting, stores it and shows it.
class TurnMusic : public tint::Component {
  public:
    static inline int musicOn = 1;
    static inline int soundOn = 1;

    tint::Ref<tint::SoundPlayer> aud;
    tint::Ref<tint::SceneObject> gm;
    tint::Ref<tint::SceneObject> gm1;

    void onFirstFrame() override;
    void onClickMusic();
    void onClickSound();
};
