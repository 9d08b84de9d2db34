#pragma once

#include <functional>
#include <string>

namespace tint {

enum class LogLevel { Info, Warning, Error };

// The platform's log: one line per call, to stderr unless a sink is installed (tests capture it).
class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void info(const std::string& line) { write(LogLevel::Info, line); }
    static void warning(const std::string& line) { write(LogLevel::Warning, line); }
    static void error(const std::string& line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, const std::string& line);
    // Returns the previous sink so a scope can restore it.
    static Sink setSink(Sink sink);

  private:
    static Sink& sink();
};

}  // namespace tint
