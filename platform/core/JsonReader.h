#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tint {

// JSON text read into a value, every problem told in our own words at its line and column (the
// offending bytes escaped): bad syntax, an unclosed string, bytes that are not UTF-8, a number
// beyond the range of a double, nesting deeper than `maxDepth`, and a key given twice in one object
// (JSON readers would keep the last silently).
class JsonReader {
  public:
    struct Problem {
        std::size_t line = 0, column = 0;  // 1-based
        std::string what;
        std::string where() const { return std::to_string(line) + ":" + std::to_string(column); }
    };

    static constexpr int kMaxDepth = 64;

    static std::optional<nlohmann::json> parse(std::string_view text, Problem& problem, int maxDepth = kMaxDepth);
    // A library exception that escaped (a value of the wrong kind read somewhere) in our own words.
    static std::string describe(const std::exception& e);
    // At most about `limit` bytes of `text`, bytes outside printable ASCII as \xNN.
    static std::string shown(std::string_view text, std::size_t limit = kShownBytes);
    static constexpr std::size_t kShownBytes = 40;
};

}  // namespace tint
