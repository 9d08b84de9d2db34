#pragma once

#include <string>

#include "platform/core/Service.h"

namespace tint {

// The language the desktop asks programs to speak, as a lower-case code ("ru", "en", ...). The
// window game reads it from the environment; headless runs have none, so they do not depend on
// the machine they run on.
class SystemLanguage : public Service {
  public:
    explicit SystemLanguage(std::string code) : code_(std::move(code)) {}
    const std::string& code() const { return code_; }

    // As gettext reads it: LC_ALL, else LC_MESSAGES, else LANG give the locale; unless that is "C"
    // or "POSIX", LANGUAGE's list comes first. The first of `known` found wins; else "".
    static std::string fromEnvironment(std::initializer_list<const char*> known);

  private:
    std::string code_;
};

}  // namespace tint
