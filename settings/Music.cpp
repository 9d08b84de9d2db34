#include "settings/Music.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Music, play);
TINT_CLASS_VARIABLE(Music, firster);

TINT_COMPONENT(Music) {}
