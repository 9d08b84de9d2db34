/*
 * Reads looks and their events from JSON, then plays them as parameters change. A setter that
 * alters a value searches the looks for matches; a match swaps sprite and visibility at once,
 * hands colour and scale to a tween and queues its events. The per-frame step advances tweens
 * first, then events, whose operations may start further looks. Queued events point into `looks`,
 * so that list must stay unchanged once loaded.
 */
#include "platform/view/Looks.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/OperationCall.h"
#include "platform/core/World.h"
#include "platform/view/Picture.h"
#include "platform/view/SpriteDisplay.h"

namespace tint {

using nlohmann::json;

namespace {
std::string shown(const json& v) {
    return JsonText::brief(v);
}

// The set is sorted, so the message lists the known keys alphabetically, whatever order the caller
// wrote them in.
void checkKeys(const json& v, const std::set<std::string>& allowed, const std::string& what,
               LoadContext& ctx) {
    for (auto& [key, value] : v.items())
        if (!allowed.contains(key)) {
            std::string list;
            for (auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
            ctx.fail(what + ": unknown key '" + key + "' (known: " + list + ")");
        }
}

float nonNegative(const json& v, const std::string& what, LoadContext& ctx) {
    if (!v.is_number() || v.get<double>() < 0)
        ctx.fail(what + " must be a number of seconds, 0 or more, not " + shown(v));
    float seconds = 0;
    loadField(seconds, v, ctx);
    return seconds;
}

// Runs before the look is validated, so a missing or non-string parameter becomes "?" instead of
// raising a JSON type error. A good one reads: look "can" = 3.
std::string describeLook(const json& v) {
    std::string name =
        v.contains("parameter") && v["parameter"].is_string() ? v["parameter"].get<std::string>() : "?";
    if (v.contains("value")) return "look \"" + name + "\" = " + shown(v["value"]);
    return "look \"" + name + "\"";
}

// The keys present decide the parameter's type: "value": 3 makes an integer look, "min": 0.5 with
// "max": 1 a float look. A lone "min" or "max" is refused, and equal bounds are accepted.
void loadLookValue(Looks::Look& out, const json& v, const std::string& what, LoadContext& ctx) {
    bool hasValue = v.contains("value"), hasMin = v.contains("min"), hasMax = v.contains("max");
    if (hasValue && (hasMin || hasMax))
        ctx.fail(what + ": give either \"value\" or \"min\" and \"max\", not both");
    if (hasValue) {
        if (!v["value"].is_number_integer()) ctx.fail(what + ": \"value\" must be a whole number");
        loadField(out.value, v["value"], ctx);
        return;
    }
    if (!hasMin || !hasMax)
        ctx.fail(what +
                 ": needs \"value\" (an integer parameter) or \"min\" and \"max\" (a float parameter)");
    if (!v["min"].is_number() || !v["max"].is_number())
        ctx.fail(what + ": \"min\" and \"max\" must be numbers");
    out.isFloat = true;
    loadField(out.min, v["min"], ctx);
    loadField(out.max, v["max"], ctx);
    if (out.min > out.max) ctx.fail(what + ": \"min\" is greater than \"max\"");
}

void loadLookScale(Looks::Look& out, const json& v, const std::string& what, LoadContext& ctx) {
    out.hasScale = true;
    if (v.is_number()) {
        // One number scales both axes: 2 becomes {2, 2}.
        float s = 0;
        loadField(s, v, ctx);
        out.scale = {s, s};
        return;
    }
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        ctx.fail(what + ": \"scale\" must be a number or [x, y], not " + shown(v));
    loadField(out.scale, v, ctx);
}
}  // namespace

void loadField(Looks::Event& out, const json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.fail("an animation event must be an object {at, component, operation, argument}");
    checkKeys(v, {"at", "component", "operation", "argument", "comment"}, "animation event", ctx);
    // Start from the defaults, so an omitted key means its default and not what `out` held before.
    out = {};
    if (v.contains("at")) out.at = nonNegative(v["at"], "event \"at\"", ctx);
    if (v.contains("component")) loadField(out.component, v["component"], ctx);
    if (!v.contains("operation") || !v["operation"].is_string() || v["operation"].get<std::string>().empty())
        ctx.fail("an animation event needs an \"operation\" name");
    out.operation = v["operation"].get<std::string>();
    if (v.contains("argument")) loadField(out.argument, v["argument"], ctx);
}

void loadField(Looks::Look& out, const json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.fail("a look must be an object with at least \"parameter\", not " + shown(v));
    std::string what = describeLook(v);
    checkKeys(v,
              {"parameter", "value", "min", "max", "sprite", "color", "scale", "duration", "hide", "target",
               "events", "comment"},
              what, ctx);
    out = {};
    if (!v.contains("parameter") || !v["parameter"].is_string() || v["parameter"].get<std::string>().empty())
        ctx.fail("a look needs a \"parameter\" name");
    out.parameter = v["parameter"].get<std::string>();
    loadLookValue(out, v, what, ctx);
    if (v.contains("sprite")) loadField(out.sprite, v["sprite"], ctx);
    if (v.contains("color")) {
        loadField(out.color, v["color"], ctx);
        out.hasColor = true;
    }
    if (v.contains("scale")) loadLookScale(out, v["scale"], what, ctx);
    if (v.contains("duration")) out.duration = nonNegative(v["duration"], what + ": \"duration\"", ctx);
    // Three cases: without the key both flags stay false and the renderer's switch is left alone;
    // true sets `hide`, false sets `show`.
    if (v.contains("hide")) {
        bool hide = false;
        loadField(hide, v["hide"], ctx);
        out.hide = hide;
        out.show = !hide;
    }
    if (v.contains("target")) loadField(out.target, v["target"], ctx);
    if (v.contains("events")) loadField(out.events, v["events"], ctx);
}

TINT_COMPONENT(Looks) {
    b.field("looks", &Looks::looks)
        .field("onRealClock", &Looks::onRealClock)
        .field("startParameter", &Looks::startParameter)
        .field("startValue", &Looks::startValue);
}

// Room for every parameter the looks name and for every tween and event they can start.
void Looks::onBuilt() {
    std::size_t events = 0;
    // Integer and float parameters live in separate maps, so one name used by both kinds holds two
    // independent values.
    for (const Look& look : looks) {
        if (look.isFloat)
            floats_.try_emplace(look.parameter);
        else
            ints_.try_emplace(look.parameter);
        events += look.events.size();
    }
    // The start parameter goes through setInteger, so its slot belongs among the integers even
    // when no look names it.
    if (!startParameter.empty()) ints_.try_emplace(startParameter);
    tweens_.reserve(looks.size());
    baseScales_.reserve(looks.size());
    events_.reserve(events);
    due_.reserve(events);
}

// Looks run on a change of value, not on each call: setting 3 twice in a row applies them once.
void Looks::setInteger(const std::string& name, int value) {
    auto& p = ints_[name];
    bool changed = p.value != value;  // one never set reads 0
    p = {value, true};
    if (changed) parameterChanged(name, false, value, 0);
}

// Each change that lands inside a look's range applies it again: with a range of 0.5 to 1, going
// from 0.6 to 0.7 restarts its tween and queues its events once more.
void Looks::setFloat(const std::string& name, float value) {
    auto& p = floats_[name];
    bool changed = p.value != value;
    p = {value, true};
    if (changed) parameterChanged(name, true, 0, value);
}

int Looks::getInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second.value;
}

float Looks::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second.value;
}

// A parameter that was never set reads 0, so setting it to 0 is no change.
void Looks::parameterChanged(const std::string& name, bool isFloat, int intValue, float floatValue) {
    // Several looks can match one value. They apply in list order, so on a shared target a later
    // look overrides the sprite and visibility set by an earlier one.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const Look& look = looks[i];
        if (look.parameter != name || look.isFloat != isFloat) continue;
        bool matches = isFloat ? floatValue >= look.min && floatValue <= look.max : intValue == look.value;
        if (matches) apply(look);
    }
}

SceneObject* Looks::targetOf(const Look& look) const {
    if (look.target.empty()) return &object();
    SceneObject* at = &object();
    // Walks the path one child per segment. For "a/b" the first pass takes "a" and moves start to
    // 2, the second takes "b" and moves it to 4, past the length of 3. A missing child makes `at`
    // null, which ends the walk.
    std::size_t start = 0;
    while (at && start <= look.target.size()) {
        std::size_t slash = look.target.find('/', start);
        if (slash == std::string::npos) slash = look.target.size();
        at = at->findChild(std::string_view(look.target).substr(start, slash - start));
        start = slash + 1;
    }
    return at;
}

void Looks::apply(const Look& look) {
    SceneObject* target = targetOf(look);
    if (!target) {
        Log::warning("Looks on '" + object().name() + "': no child '" + look.target + "' for a look of \"" +
                     look.parameter + "\"");
    } else {
        // A SpriteDisplay takes precedence; a Picture is looked up when the target has none.
        // colorOf and setColor keep the same order, so a tween reads and writes the same colour.
        auto* sprite = target->find<SpriteDisplay>();
        auto* image = sprite ? nullptr : target->find<Picture>();
        if (look.sprite) {
            if (sprite) sprite->sprite = look.sprite;
            if (image) image->pictureSprite() = look.sprite;
        }
        if (look.hide || look.show) {
            if (sprite) sprite->setEnabled(look.show);
            if (image) image->showPicture(look.show);
        }
        if (look.hasColor || look.hasScale) startTween(look, *target);
    }
    // Events are queued even when the target child is missing, because they call operations on
    // this component's own object.
    for (const Event& e : look.events) events_.push_back({&e, 0});
}

// Remembers the scale an object had when a scaling look first reached it. Later looks multiply
// that, so they don't compound: with a base of 2, a scale of 1.5 gives 3 each time, not 4.5 on the
// second.
Vec3 Looks::baseScale(SceneObject& target) {
    for (auto& [object, scale] : baseScales_)
        if (object.get() == &target) return scale;
    Vec3 scale = target.transform().ownScale();
    baseScales_.emplace_back(ObjRef(&target), scale);
    return scale;
}

namespace {
Color colorOf(SceneObject& o) {
    if (auto* s = o.find<SpriteDisplay>()) return s->color;
    if (auto* i = o.find<Picture>()) return i->pictureColor();
    return {};
}

void setColor(SceneObject& o, Color c) {
    if (auto* s = o.find<SpriteDisplay>())
        s->color = c;
    else if (auto* i = o.find<Picture>())
        i->pictureColor() = c;
}

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void Looks::startTween(const Look& look, SceneObject& target) {
    // The start values are the object's present colour and scale, so a look that interrupts a
    // tween continues from where it stood. The initialisers follow the field order of Tween.
    Tween t{ObjRef(&target),
            colorOf(target),
            look.color,
            look.hasColor,
            target.transform().ownScale(),
            {},
            false,
            0,
            look.duration};
    if (look.hasScale) {
        Vec3 base = baseScale(target);
        t.toScale = {base.x * look.scale.x, base.y * look.scale.y, base.z};
        t.scales = true;
    }
    if (!t.colors) t.toColor = t.fromColor;
    // The newer look takes over what an older one was still tweening on the same object.
    std::erase_if(tweens_, [&](const Tween& old) { return old.object.get() == &target; });
    tweens_.push_back(t);
    // Without a duration the look must show now, not at the next frame. A step of 0 finishes this
    // tween and leaves the progress of the others as it was.
    if (look.duration <= 0) stepTweens(0);
}

void Looks::stepTweens(double dt) {
    for (Tween& t : tweens_) {
        SceneObject* o = t.object.get();
        if (!o) continue;
        t.elapsed += dt;
        // The share of the way covered, capped at 1 so a long frame can't overshoot. With a
        // duration of 0.2 and 0.05 elapsed it is 0.25, which takes an alpha going from 1 to 0 down
        // to 0.75.
        float k = t.duration > 0 ? static_cast<float>(std::min(1.0, t.elapsed / t.duration)) : 1.f;
        if (t.colors)
            setColor(*o, {mix(t.fromColor.r, t.toColor.r, k), mix(t.fromColor.g, t.toColor.g, k),
                          mix(t.fromColor.b, t.toColor.b, k), mix(t.fromColor.a, t.toColor.a, k)});
        if (t.scales)
            o->transform().setOwnScale(
                {mix(t.fromScale.x, t.toScale.x, k), mix(t.fromScale.y, t.toScale.y, k), t.toScale.z});
    }
    // Removal comes after the loop, so a finished tween has already written its end values.
    std::erase_if(tweens_, [](const Tween& t) { return !t.object.get() || t.elapsed >= t.duration; });
}

void Looks::stepEvents(double dt) {
    // Due events are taken out of events_ before the first call, since a call may append to
    // events_ and would invalidate the iterator. They run in the order they were queued, not
    // sorted by `at`.
    due_.clear();
    for (auto it = events_.begin(); it != events_.end();) {
        it->elapsed += dt;
        // Half a microsecond of slack, so 0.05-second frames reach an event at 0.5 on time.
        if (it->elapsed + 5e-7 >= it->event->at) {
            due_.push_back(it->event);
            it = events_.erase(it);
        } else {
            ++it;
        }
    }
    // A call may start more looks, which adds to events_ and due_: walk a copy of the count.
    for (std::size_t i = 0, n = due_.size(); i < n; ++i) {
        const Event& e = *due_[i];
        callOperation(&object(), e.component, e.operation, e.argument, "animation event");
    }
}

void Looks::onFirstFrame() {
    // Goes through the ordinary setter, so a startValue of 0 on a parameter not yet set counts as
    // no change and starts no look.
    if (!startParameter.empty()) setInteger(startParameter, startValue);
}

void Looks::onFrame() {
    if (tweens_.empty() && events_.empty()) return;  // most frames: nothing under way
    const GameTime& time = world().time();
    double dt = onRealClock ? time.realFrameSeconds() : time.frameSeconds();
    // Tweens step before events, so a timed tween started by an event this frame first advances on
    // the next one.
    stepTweens(dt);
    stepEvents(dt);
}

void Looks::dumpState(json& into) const {
    json params = json::object();
    // Slots made ahead by onBuilt but not yet set are left out. Floats are written second, so they
    // win when a name is set in both maps.
    for (auto& [name, p] : ints_)
        if (p.set) params[name] = p.value;
    for (auto& [name, p] : floats_)
        if (p.set) params[name] = p.value;
    into["anim"] = std::move(params);
}

}  // namespace tint
