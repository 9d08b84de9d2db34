#pragma once

// The locks still closed on the level's exits (`Exit.keycount`), for the goal display. Exit
// (objects/, above flow/) keeps the count and defines this.
namespace ExitLocks {
int closed();
}  // namespace ExitLocks
