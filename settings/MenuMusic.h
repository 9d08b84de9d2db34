#pragma once

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The menu music, on the object tagged "Menu Music" that lives through every scene load. It reads
// the music and sound settings back from the store when it is first made.
class MenuMusic : public tint::Component {
  public:
    static inline int play = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void Change();
    void Changer();
    void PlayMusic();
    void StopMusic();

  private:
    tint::Ref<tint::SoundPlayer> _audioSource;
};
