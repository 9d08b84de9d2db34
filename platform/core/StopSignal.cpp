#include "platform/core/StopSignal.h"

#include <unistd.h>

#include <csignal>

namespace tint {

namespace {
volatile std::sig_atomic_t stopRequested = 0;

// A second signal before the loop has ended on the first (a load that will not finish) ends the
// process at once: the store is written atomically, so at most the last second of play is lost.
extern "C" void onStopSignal(int signal) {
    if (stopRequested) _exit(128 + signal);
    stopRequested = 1;
}
}  // namespace

void StopSignal::install() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignal::requested() {
    return stopRequested != 0;
}

void StopSignal::reset() {
    stopRequested = 0;
}

void StopSignal::request() {
    stopRequested = 1;
}

bool StopSignal::playerCanQuit() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

}  // namespace tint
