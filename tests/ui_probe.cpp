/*
 * Registers the test components' operations under the names that scenes call them by, and diverts
 * log lines into a LogCapture while it lives.
 */
#include "tests/ui_probe.h"

#include "platform/core/ComponentRegistry.h"

using namespace tint;

TINT_COMPONENT(UiOpTarget) {
    b.op("Ping", &UiOpTarget::Ping).op("Hit", &UiOpTarget::Hit);
}

TINT_COMPONENT(UiDecoy) {
    b.op("Other", &UiDecoy::Other);
}

LogCapture::LogCapture() {
    previous_ = Log::setSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, since each puts back the sink it replaced.
    Log::setSink(previous_);
}

bool LogCapture::contains(const std::string& part) const {
    for (auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
