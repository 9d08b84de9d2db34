#include "settings/Music.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

TINT_CLASS_VARIABLE(Music, play);
TINT_CLASS_VARIABLE(Music, firster);

TINT_COMPONENT(Music) {}

void Music::onCreate() {
    if (world().allTagged("Game Music").size() > 1) world().remove(object());
    world().keepAcrossLoads(object());
}
