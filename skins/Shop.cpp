#include "skins/Shop.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Shop, skinPicked);

TINT_COMPONENT(Shop) {}
