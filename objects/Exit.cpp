#include "objects/Exit.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Exit, keycount);

TINT_COMPONENT(Exit) {}
