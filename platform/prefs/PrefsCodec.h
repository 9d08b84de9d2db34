#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefValue.h"

namespace tint {

struct PrefsDecoded {
    PrefMap values;
    std::string fileError;             // set when the text as a whole is unusable
    std::vector<std::string> badKeys;  // one line per dropped or repeated key
};

// The preference file's text form: one JSON object, keys sorted, ints as JSON integers and floats
// always with a decimal point or exponent, so each key's kind survives the round trip.
class PrefsCodec {
  public:
    static PrefsDecoded decode(std::string_view text);

    // Non-finite floats have no JSON form; they are left out and their keys listed in `skipped`.
    static std::string encode(const PrefMap& values, std::vector<std::string>* skipped = nullptr);

    // Shortest text that reads back as the same finite float, with ".0" added where it would look
    // like an int.
    static std::string formatFloat(float value);
};

}  // namespace tint
