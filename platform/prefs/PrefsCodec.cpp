/*
 * Turns preference text into a map and back. Decoding streams the JSON through a handler that
 * tracks the nesting depth and the current top-level key, stores numbers and notes a line for each
 * key it drops. A fault in the text as a whole stops the parse and discards the partial result.
 * Encoding walks the map in its sorted order and writes the text by hand, so that a float's
 * spelling keeps it apart from an int.
 */
#include "platform/prefs/PrefsCodec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/compat/StdCompat.h"

namespace tint {

namespace {

using Json = nlohmann::json;

// Reads a flat object of numbers. Keeps the raw text of floats so they are read straight into
// float32, with no detour through double that could round twice.
class PrefsSax {
  public:
    explicit PrefsSax(PrefsDecoded& out) : out_(out) {}

    bool null() {
        return scalar([&] { reject("null"); });
    }
    bool boolean(bool) {
        return scalar([&] { reject("a boolean"); });
    }
    bool string(Json::string_t&) {
        return scalar([&] { reject("a string"); });
    }
    bool binary(Json::binary_t&) {
        return scalar([&] { reject("binary data"); });
    }
    bool number_integer(Json::number_integer_t v) {
        return scalar([&] { integer(v); });
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        return scalar([&] {
            // Checked before the cast, since a huge unsigned value could turn negative as a signed
            // one. 2147483648 is already rejected here.
            if (v > static_cast<Json::number_unsigned_t>(std::numeric_limits<std::int32_t>::max()))
                reject("an integer out of the 32-bit range");
            else
                integer(static_cast<Json::number_integer_t>(v));
        });
    }
    bool number_float(Json::number_float_t, const Json::string_t& text) {
        return scalar([&] { floating(text); });
    }

    bool start_object(std::size_t) { return depth_ == 0 ? enter() : nested("an object"); }
    bool start_array(std::size_t) { return depth_ == 0 ? notAnObject() : nested("an array"); }
    bool end_object() { return leave(); }
    bool end_array() { return leave(); }
    bool key(Json::string_t& k) {
        // Only top-level keys count: in {"a": {"b": 1}} key_ stays "a" while the inner object is
        // skipped.
        if (depth_ != 1) return true;
        key_ = k;
        // The library would keep the last silently; the player should hear that one was lost.
        if (!seen_.insert(k).second)
            out_.badKeys.push_back("key " + Json(key_).dump() + " appears more than once (the last is kept)");
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        out_.fileError = e.what();
        return false;
    }

  private:
    // Passes a value on only at depth 1, directly inside the top-level object. At depth 0 the
    // value is the whole document, so the parse ends.
    template <class Take>
    bool scalar(Take take) {
        if (depth_ == 0) return notAnObject();
        if (depth_ == 1) take();
        return true;  // values nested deeper belong to a key already rejected
    }

    // Rejects the key once, then still counts the level so that the matching end call balances it.
    bool nested(const char* what) {
        if (depth_ == 1) reject(what);
        return enter();
    }

    bool enter() {
        ++depth_;
        return true;
    }

    bool leave() {
        --depth_;
        return true;
    }

    bool notAnObject() {
        out_.fileError = "the top level is not a JSON object";
        return false;
    }

    void integer(Json::number_integer_t v) {
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return reject("an integer out of the 32-bit range");
        out_.values[key_] = PrefValue::ofInt(static_cast<std::int32_t>(v));
    }

    void floating(const std::string& text) {
        // Integers too long for 64 bits arrive here too; they are out-of-range ints, not floats.
        if (text.find_first_of(".eE") == std::string::npos)
            return reject("an integer out of the 32-bit range");
        float v = 0.f;
        // 1e39 fits a double but not a float, so it fails here and only its key is dropped.
        auto [end, ec] = fromChars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size())
            return reject("a number out of the float range");
        out_.values[key_] = PrefValue::ofFloat(v);
    }

    void reject(const char* what) {
        // An earlier value under a repeated key goes too: {"a": 1, "a": null} ends with no "a".
        out_.values.erase(key_);
        out_.badKeys.push_back("dropped key " + Json(key_).dump() + ", which holds " + what);
    }

    PrefsDecoded& out_;
    std::string key_;
    std::set<std::string> seen_;
    int depth_ = 0;
};

std::string formatValue(const PrefValue& v) {
    if (v.kind == PrefKind::Int) return std::to_string(v.intValue);
    return PrefsCodec::formatFloat(v.floatValue);
}

}  // namespace

PrefsDecoded PrefsCodec::decode(std::string_view text) {
    PrefsDecoded out;
    PrefsSax sax(out);
    if (!Json::sax_parse(text.begin(), text.end(), &sax) && out.fileError.empty())
        out.fileError = "the file is not valid JSON";
    if (!out.fileError.empty()) {
        out.values.clear();
        out.badKeys.clear();
    }
    return out;
}

std::string PrefsCodec::encode(const PrefMap& values, std::vector<std::string>* skipped) {
    std::string text = "{";
    // Becomes a comma only after a key is written, so a skipped first key leaves no stray comma.
    const char* separator = "\n";
    for (const auto& [key, value] : values) {
        if (value.kind == PrefKind::Float && !std::isfinite(value.floatValue)) {
            if (skipped) skipped->push_back(key);
            continue;
        }
        text += separator;
        text += "    ";
        // With replace, invalid UTF-8 in a key becomes a replacement character instead of making
        // dump throw.
        text += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        text += ": ";
        text += formatValue(value);
        separator = ",\n";
    }
    // An empty map, or one whose values were all skipped, gives "{}".
    text += text.size() > 1 ? "\n}\n" : "}\n";
    return text;
}

std::string PrefsCodec::formatFloat(float value) {
    char buffer[64];
    auto [end, ec] = toChars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // "3" becomes "3.0", while "0.5" and "1e+20" stay as they are; without the suffix decode would
    // store an int. Infinity and NaN must be kept out by the caller, as encode does.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace tint
