#pragma once

#include "objects/ColourDoor.h"

// A green door ("Green Door"): gives colour 1 until a pill switches it.
class GreenDoor : public ColourDoor {
  public:
    GreenDoor();
};
