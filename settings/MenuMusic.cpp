#include "settings/MenuMusic.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(MenuMusic, play);

TINT_COMPONENT(MenuMusic) {}
