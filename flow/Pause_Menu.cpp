#include "flow/Pause_Menu.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Pause_Menu, indicator);

TINT_COMPONENT(Pause_Menu) {}
