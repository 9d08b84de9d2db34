#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

// A component with operations for buttons, scroll bars and animation events to call.
class UiOpTarget : public tint::Component {
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Hit(int n) { calls.push_back("Hit " + std::to_string(n)); }
};

// A component without those operations, placed first so lookups must skip it.
class UiDecoy : public tint::Component {
  public:
    void Other() {}
};

// Collects warnings while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> lines;
    bool contains(const std::string& part) const;

  private:
    tint::Log::Sink previous_;
};
