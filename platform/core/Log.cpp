/*
 * Sends each line to the installed sink, or to stderr while there is none.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace tint {

Log::Sink& Log::sink() {
    // Built on first use, so logging from another file's static initializer still finds it.
    static Sink current;
    return current;
}

void Log::write(LogLevel level, const std::string& line) {
    if (sink()) {
        sink()(level, line);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "tintmaze: %s%s\n", prefix, line.c_str());
}

// An empty `next` brings stderr back.
Log::Sink Log::setSink(Sink next) {
    Sink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace tint
