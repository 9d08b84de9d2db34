#include "flow/AimStart.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(AimStart, firstTime);

TINT_COMPONENT(AimStart) {}
