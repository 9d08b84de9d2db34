#include "flow/LevelChooserHarder2.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(LevelChooserHarder2, LevelHarder2);

TINT_COMPONENT(LevelChooserHarder2) {}
