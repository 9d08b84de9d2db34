#include "flow/LevelChooserHarder1.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(LevelChooserHarder1, LevelHarder1);

TINT_COMPONENT(LevelChooserHarder1) {}
