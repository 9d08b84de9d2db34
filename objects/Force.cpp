#include "objects/Force.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Force, color);
TINT_CLASS_VARIABLE(Force, move);
TINT_CLASS_VARIABLE(Force, crossing);
TINT_CLASS_VARIABLE(Force, DoorPosX);
TINT_CLASS_VARIABLE(Force, DoorPosY);
TINT_CLASS_VARIABLE(Force, DoorAngle);

TINT_COMPONENT(Force) {}
