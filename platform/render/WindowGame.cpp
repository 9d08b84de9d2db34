/*
 * Opens no window: it logs an error and returns 1.
 */
#include "platform/render/WindowGame.h"

#include "platform/core/Log.h"

namespace tint {

int runWindowGame(const WindowOptions&) {
    Log::error("the window is not available in this build yet; use --headless");
    return 1;
}

}  // namespace tint
