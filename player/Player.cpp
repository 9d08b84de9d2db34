#include "player/Player.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Player, PlusLevel);
TINT_CLASS_VARIABLE(Player, Harders);
TINT_CLASS_VARIABLE(Player, levelCount);
TINT_CLASS_VARIABLE(Player, DoorColor);
TINT_CLASS_VARIABLE(Player, hasClone);
TINT_CLASS_VARIABLE(Player, currentSkin);

TINT_COMPONENT(Player) {}
