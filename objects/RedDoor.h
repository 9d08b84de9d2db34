#pragma once

#include "objects/ColourDoor.h"

// A red door ("Red Door"): gives colour 2 until a pill switches it; always shows the look opposite
// to a green door in the same switch state.
class RedDoor : public ColourDoor {
  public:
    RedDoor();
};
