#pragma once

#include "platform/core/Component.h"

// The scene marker of level scenes: the game music plays, the menu music stops.
class GameMusicPlay : public tint::Component {
  public:
    void onCreate() override;
};
