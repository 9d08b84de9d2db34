/*
 * Registers the back-button marker as a component without fields.
 */
#include "platform/ui/BackButton.h"

#include "platform/core/ComponentRegistry.h"

namespace tint {

TINT_COMPONENT(BackButton) {}

}  // namespace tint
