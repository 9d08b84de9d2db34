#include "flow/MenuMissions.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(MenuMissions, MissionLevel1);

TINT_COMPONENT(MenuMissions) {}
