#pragma once

namespace tint {
// A scene or level file run from the command line (--scene-file) is a try-out, not progress: it
// plays as a replay, so winning it moves no series' frontier (and counts as no own level either).
void playsAsReplay();
}  // namespace tint
