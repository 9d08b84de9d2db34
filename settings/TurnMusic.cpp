#include "settings/TurnMusic.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(TurnMusic, musicOn);
TINT_CLASS_VARIABLE(TurnMusic, soundOn);

TINT_COMPONENT(TurnMusic) {}
