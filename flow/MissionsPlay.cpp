#include "flow/MissionsPlay.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(MissionsPlay, lifes);
TINT_CLASS_VARIABLE(MissionsPlay, etap);

TINT_COMPONENT(MissionsPlay) {}
