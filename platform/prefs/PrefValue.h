#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/compat/StdCompat.h"

namespace tint {

enum class PrefKind { Int, Float };

// A stored preference: a key holds exactly one kind at a time.
struct PrefValue {
    PrefKind kind = PrefKind::Int;
    std::int32_t intValue = 0;  // meaningful when kind is Int
    float floatValue = 0.f;     // meaningful when kind is Float

    static PrefValue ofInt(std::int32_t v) { return {PrefKind::Int, v, 0.f}; }
    static PrefValue ofFloat(float v) { return {PrefKind::Float, 0, v}; }

    // Floats compare by bits, so -0 and NaN payloads count as changes like any other value.
    bool sameAs(const PrefValue& o) const {
        if (kind != o.kind) return false;
        if (kind == PrefKind::Int) return intValue == o.intValue;
        return bit_cast<std::uint32_t>(floatValue) == bit_cast<std::uint32_t>(o.floatValue);
    }
};

// std::less<> lets lookups take a std::string_view without building a std::string.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

}  // namespace tint
