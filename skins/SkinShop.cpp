/*
 * Registers the component without fields or operations, as it has no behaviour.
 */
#include "skins/SkinShop.h"

#include "platform/core/ComponentRegistry.h"

TINT_COMPONENT(SkinShop) {}
