#pragma once

namespace tint {

// SIGINT and SIGTERM end the loop cleanly, so the quit hooks run and progress reaches the disk; a
// second one before that ends the process at once.
class StopSignal {
  public:
    static void install();
    static bool requested();
    static void reset();
    // The player's own way out (a quit button): ends the loop as a signal would.
    static void request();
    // False where the program cannot end itself (a browser page).
    static bool playerCanQuit();
};

}  // namespace tint
