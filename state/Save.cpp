#include "state/Save.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_COMPONENT(Save) {}
