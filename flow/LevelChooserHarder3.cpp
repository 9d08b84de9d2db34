#include "flow/LevelChooserHarder3.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(LevelChooserHarder3, LevelHarder3);

TINT_COMPONENT(LevelChooserHarder3) {}
