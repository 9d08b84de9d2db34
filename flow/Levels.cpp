#include "flow/Levels.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Levels, level);
TINT_CLASS_VARIABLE(Levels, gamamode);
TINT_CLASS_VARIABLE(Levels, random);

TINT_COMPONENT(Levels) {}
