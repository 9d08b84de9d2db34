#include "settings/TextFont.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(TextFont, language);

TINT_COMPONENT(TextFont) {}
