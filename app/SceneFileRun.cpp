/*
 * Sets the shared LevelChooser::mode, which callers need before the first scene loads.
 */
#include "app/SceneFileRun.h"

#include "flow/LevelChooser.h"

namespace tint {
void playsAsReplay() {
    LevelChooser::mode = 1;
}
}  // namespace tint
