#include "state/Load.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Load, firstTime);
TINT_CLASS_VARIABLE(Load, reset);

TINT_COMPONENT(Load) {}
