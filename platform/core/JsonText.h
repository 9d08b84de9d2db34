#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tint {

// JSON values shown in messages: at most about 40 characters, never more than a few levels deep
// (a value nested thousands deep must not exhaust the stack just to be quoted), and bytes that are
// not UTF-8 replaced instead of thrown.
class JsonText {
  public:
    static std::string brief(const nlohmann::json& v);
    static std::string dumpSafe(const nlohmann::json& v);
};

}  // namespace tint
