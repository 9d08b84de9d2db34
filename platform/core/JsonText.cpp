/*
 * Renders JSON for messages by walking containers by hand, so that a large or deep one is
 * abandoned once enough text exists. Scalars and keys go through dumpSafe; brief then trims the
 * result.
 */
#include "platform/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace tint {

namespace {

constexpr std::size_t kShown = 40;
constexpr int kDeepest = 4;

void append(std::string& out, const nlohmann::json& v, int depth) {
    // Stops only past the limit, not at it: the extra character is how brief knows that something
    // was cut.
    if (out.size() > kShown) return;
    if (!v.is_structured()) {
        out += JsonText::dumpSafe(v);
        return;
    }
    const bool array = v.is_array();
    // Four levels of brackets open at most; an empty container is still written as [] or {}, since
    // it needs no further descent.
    if (depth >= kDeepest && !v.empty()) {
        out += array ? "[...]" : "{...}";
        return;
    }
    out += array ? '[' : '{';
    bool first = true;
    for (auto it = v.begin(); it != v.end() && out.size() <= kShown; ++it) {
        if (!first) out += ',';
        first = false;
        if (!array) out += JsonText::dumpSafe(nlohmann::json(it.key())) + ':';
        append(out, it.value(), depth + 1);
    }
    out += array ? ']' : '}';
}

}  // namespace

std::string JsonText::dumpSafe(const nlohmann::json& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonText::brief(const nlohmann::json& v) {
    std::string text;
    append(text, v, 0);
    // Keeps 37 bytes plus three dots, 40 in all; a text of exactly 40 passes unchanged.
    return text.size() > kShown ? text.substr(0, kShown - 3) + "..." : text;
}

}  // namespace tint
