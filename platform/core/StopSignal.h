#pragma once

namespace tint {

// SIGINT and SIGTERM end the loop cleanly, so the quit hooks run and progress reaches the disk.
class StopSignal {
  public:
    static void install();
    static bool requested();
    static void reset();
};

}  // namespace tint
