#include "platform/core/StopSignal.h"

#include <csignal>

namespace tint {

namespace {
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void onStopSignal(int) {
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
