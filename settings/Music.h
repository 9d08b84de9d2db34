#pragma once

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The game music, on the object tagged "Game Music" that lives through every scene load.
class Music : public tint::Component {
  public:
    static inline int play = 0;
    static inline int firster = 0;

    tint::Ref<tint::SoundPlayer> _audioSource;

    void onCreate() override;
    void onFirstFrame() override;
    void Change();
    void Changer();
    void PlayMusic();
    void StopMusic();
};
