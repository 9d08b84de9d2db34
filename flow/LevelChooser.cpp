#include "flow/LevelChooser.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(LevelChooser, mode);

TINT_COMPONENT(LevelChooser) {}
