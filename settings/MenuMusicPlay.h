#pragma once

#include "platform/core/Component.h"

// The scene marker of menu scenes: the menu music plays, the game music stops.
class MenuMusicPlay : public tint::Component {
  public:
    void onCreate() override;
};
