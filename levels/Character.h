#pragma once

#include "platform/core/Component.h"

// The character as the folders below its rule book (player/) meet it: the creatures and doors that
// kill it, the walls and doors that read its flags, the shop that dresses it. `Player` is the one
// implementation; player/Player.cpp also defines the flags' accessors, which hand out Player's own
// class-level variables, so a rule here reads `Player.hasClone` without including the rule book.
class Character : public tint::Component {
  public:
    // What a scene names where it means the character.
    static constexpr const char* kSceneName = "Player";

    // The lose sequence.
    virtual void Death() = 0;

    static int& DoorColor();    // `Player.DoorColor`: a pill swaps the colours the doors give
    static int& hasClone();     // `Player.hasClone`
    static int& currentSkin();  // `Player.currentSkin`: the skin chosen in the shop
};
