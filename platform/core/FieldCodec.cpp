/*
 * Turns the JSON values of scene files into typed component fields, refusing a wrong kind or an
 * out-of-range number with a message that quotes the value. The registry's field loaders call
 * loadField, which picks its overload by the member's type, and then checkLimits where the field
 * has limits. Asset names are resolved through the context on the spot, while references to
 * objects are handed to it with a callback. The code after each check counts on ctx.fail not
 * returning.
 */
#include "platform/core/FieldCodec.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/DataFile.h"
#include "platform/core/JsonText.h"

namespace tint {

using nlohmann::json;

namespace {
std::string shown(const json& v) {
    return JsonText::brief(v);
}

// Positions, sizes, speeds and waits alike: a value the physics or the clock cannot hold is refused.
float number(const json& v, LoadContext& ctx, const char* what) {
    if (!v.is_number()) ctx.fail(std::string("expected ") + what + ", not " + shown(v));
    double wide = v.get<double>();
    // Tested as a double, before narrowing: 1e300 would not fit a float.
    if (!DataFile::saneNumber(wide))
        ctx.fail("the number " + shown(v) + " is out of range (at most " +
                 std::to_string(static_cast<long>(DataFile::kMaxMagnitude)) + " either way)");
    return static_cast<float>(wide);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes `out` only on success. Each pair of digits is a byte scaled to 0..1: in "#ff8000" the
// second pair, s[3] and s[4], gives 8 * 16 + 0 = 128, so about 0.502. With seven characters the
// loop ends after three pairs and alpha keeps its 1.
bool parseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}
}  // namespace

namespace {
// Whole values print without a fraction: 5.0 as 5, but 0.5 as 0.5.
std::string limitText(double v) {
    json n = v == static_cast<double>(static_cast<long long>(v)) ? json(static_cast<long long>(v)) : json(v);
    return n.dump();
}
}  // namespace

// Both ends are allowed: with limits 0 to 10, 10 passes and -1 fails. The registry loads the field
// first, so it already holds the value when this fails.
void checkLimits(double value, FieldLimits limits, LoadContext& ctx) {
    if (value < limits.lowest || value > limits.highest)
        ctx.fail("the number " + limitText(value) + " is out of range (from " + limitText(limits.lowest) + " to " +
                 limitText(limits.highest) + ")");
}

// Whole numbers keep to the same bound as every other number of a file, far past any count the game uses.
void loadField(int& out, const json& v, LoadContext& ctx) {
    // 3.0 is refused too, since the library stores it as a float.
    if (!v.is_number_integer()) ctx.fail("expected a whole number, not " + shown(v));
    const auto bound = static_cast<long long>(DataFile::kMaxMagnitude);
    // Compared while still unsigned: 18446744073709551615 would turn into -1 as a long long and
    // pass the range test.
    bool tooBig = v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(bound);
    auto wide = tooBig ? 0LL : v.get<long long>();
    if (tooBig || wide < -bound || wide > bound)
        ctx.fail("the number " + shown(v) + " is out of range (at most " + std::to_string(bound) + " either way)");
    out = static_cast<int>(wide);
}

void loadField(float& out, const json& v, LoadContext& ctx) {
    out = number(v, ctx, "a number");
}

void loadField(bool& out, const json& v, LoadContext& ctx) {
    if (!v.is_boolean()) ctx.fail("expected true or false, not " + shown(v));
    out = v.get<bool>();
}

void loadField(std::string& out, const json& v, LoadContext& ctx) {
    if (!v.is_string()) ctx.fail("expected a string, not " + shown(v));
    out = v.get<std::string>();
}

void loadField(Vec2& out, const json& v, LoadContext& ctx) {
    if (!v.is_array() || v.size() != 2) ctx.fail("expected [x, y], not " + shown(v));
    out = {number(v[0], ctx, "a number"), number(v[1], ctx, "a number")};
}

void loadField(Vec3& out, const json& v, LoadContext& ctx) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        ctx.fail("expected [x, y] or [x, y, z], not " + shown(v));
    out = {number(v[0], ctx, "a number"), number(v[1], ctx, "a number"),
           v.size() == 3 ? number(v[2], ctx, "a number") : 0.f};
}

void loadField(Color& out, const json& v, LoadContext& ctx) {
    // A string that is no hex colour falls through to the array test and fails there, with the
    // message that lists both spellings.
    if (v.is_string() && parseHexColor(v.get<std::string>(), out)) return;
    if (!v.is_array() || v.size() < 3 || v.size() > 4)
        ctx.fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] from 0 to 1, not " + shown(v));
    out = {number(v[0], ctx, "a number"), number(v[1], ctx, "a number"), number(v[2], ctx, "a number"),
           v.size() == 4 ? number(v[3], ctx, "a number") : 1.f};
}

void loadField(SpriteRef& out, const json& v, LoadContext& ctx) {
    if (v.is_null()) {
        out = {};
        return;
    }
    if (!v.is_string()) ctx.fail("expected a sprite name, not " + shown(v));
    out = ctx.sprite(v.get<std::string>());
}

void loadField(SoundRef& out, const json& v, LoadContext& ctx) {
    if (v.is_null()) {
        out = {};
        return;
    }
    if (!v.is_string()) ctx.fail("expected a sound name, not " + shown(v));
    out = ctx.sound(v.get<std::string>());
}

void loadField(TemplateRef& out, const json& v, LoadContext& ctx) {
    if (v.is_null()) {
        out = {};
        return;
    }
    if (!v.is_string()) ctx.fail("expected a template name, not " + shown(v));
    out = ctx.templateRef(v.get<std::string>());
}

// Shared by object and component references; null gives an empty path, not an error.
std::string referencePath(const json& v, LoadContext& ctx) {
    if (v.is_null()) return {};
    if (!v.is_string()) ctx.fail("expected the name or path of an object, not " + shown(v));
    return v.get<std::string>();
}

void loadField(ObjRef& out, const json& v, LoadContext& ctx) {
    std::string path = referencePath(v, ctx);
    // The callback keeps the address of `out`, so the field must not move before it runs. The list
    // loader sizes its vector before loading the first item, so the elements stay put.
    ctx.deferObject(path, [&out](SceneObject* o) { out = o; });
}

void loadField(std::vector<bool>& out, const json& v, LoadContext& ctx) {
    std::size_t n = arraySize(v, ctx);
    out.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        bool item = false;
        loadField(item, v[i], ctx);
        out[i] = item;
    }
}

// With arrayItem, lets the list template in the header work while json is only forward-declared
// there.
std::size_t arraySize(const json& v, LoadContext& ctx) {
    if (!v.is_array()) ctx.fail("expected an array, not " + shown(v));
    return v.size();
}

// No range check: `i` must be below what arraySize returned.
const json& arrayItem(const json& v, std::size_t i) {
    return v[i];
}

const std::string& componentNameFor(const std::type_info& type) {
    static const std::string unknown = "such component";
    // Finds the exact type only; an unregistered one gets words that still complete "has no ...".
    const ComponentMeta* m = ComponentRegistry::instance().find(std::type_index(type));
    return m ? m->name : unknown;
}

}  // namespace tint
