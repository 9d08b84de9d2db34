/*
 * Turns a JSON string into an enumeration value by comparing it, ignoring case, with a table of
 * names supplied by the caller; anything else is reported through the load context with the
 * accepted names.
 */
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/LoadContext.h"

namespace tint {

// Reads an enumeration spelled by name in a scene file ("Center", "center" and "CENTER" alike).
template <class E, std::size_t N>
void loadEnumField(E& out, const nlohmann::json& v, LoadContext& ctx,
                   const std::pair<const char*, E> (&names)[N]) {
    // Only ASCII letters change, whatever the locale.
    auto lower = [](std::string s) {
        for (char& ch : s)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        return s;
    };
    std::string choices;
    // Built up front because both failure messages list it.
    for (auto& [name, value] : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
    if (!v.is_string()) ctx.fail("expected one of " + choices + ", not " + v.dump());
    std::string given = lower(v.get<std::string>());
    // The first match wins, so the table's order decides between names differing only in case.
    for (auto& [name, value] : names)
        if (lower(name) == given) {
            out = value;
            return;
        }
    ctx.fail("unknown value \"" + v.get<std::string>() + "\" (one of " + choices + ")");
}

}  // namespace tint
