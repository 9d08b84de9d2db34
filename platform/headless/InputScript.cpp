/*
 * Turns a text script into commands sorted by frame and feeds them to a world as the frames come
 * round. Parsing checks the form of each command before the run and throws on the first bad line,
 * while a button or advert missing from the running world only logs a warning. The caller runs
 * apply before the world's frame and then frameSeconds, which uses up the time a command left
 * there. One cursor moves through the commands and never goes back, so a script object serves a
 * single run.
 */
#include "platform/headless/InputScript.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/ads/Adverts.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/Pressable.h"
#include "platform/core/World.h"
#include "platform/view/ScreenSize.h"

namespace tint {

namespace {
// Also drops the '\r' that getline leaves at the end of lines from Windows files; a line of blanks
// alone comes back empty.
std::string trimmed(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// A comment starts with '#' at the start of the line or after a blank, as in level files.
std::string withoutComment(const std::string& line) {
    // "press Door#2" keeps its whole name, but "press Door #2" is cut to "press Door ".
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// Leaves out untouched when the name is unknown. Names must match exactly, in lower case.
bool keyNamed(const std::string& name, Key& out) {
    static const std::pair<const char*, Key> keys[] = {
        {"escape", Key::Escape},         {"back", Key::Back},        {"fullscreen", Key::Fullscreen},
        {"screenshot", Key::Screenshot}, {"paths", Key::DebugPaths}, {"confirm", Key::Confirm},
        {"left", Key::MoveLeft},         {"right", Key::MoveRight},  {"up", Key::MoveUp},
        {"down", Key::MoveDown},         {"pause", Key::Pause}};
    for (auto& [n, k] : keys)
        if (name == n) {
            out = k;
            return true;
        }
    return false;
}

// Presses the first Pressable among the object's components. Which objects exist is known only
// during the run, so a miss warns and the script goes on.
void pressObject(World& world, const InputScript::Command& c) {
    SceneObject* o = world.findByPath(c.argument);
    Pressable* button = nullptr;
    if (o)
        for (auto& comp : o->components())
            if ((button = dynamic_cast<Pressable*>(comp.get()))) break;
    if (!button) {
        Log::warning("input script line " + std::to_string(c.line) + ": no active button named '" +
                     c.argument + "'");
        return;
    }
    button->press();
}
}  // namespace

namespace {
constexpr int kMaxScreenPixels = 65536;
// The largest 32-bit unsigned value, so the cast in seed() cannot overflow.
constexpr double kMaxSeed = 4294967295.0;
constexpr double kMaxFrameSeconds = 3600;
}  // namespace

InputScript InputScript::parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trimmed(withoutComment(raw));
        if (line.empty()) continue;
        // Throws, so the checks below need no return after it and a faulty command never reaches
        // commands_.
        auto fail = [&](const std::string& problem) {
            throw std::runtime_error(fileName + ":" + std::to_string(lineNo) + ": " + problem);
        };
        std::istringstream words(line);
        Command c;
        c.line = lineNo;
        if (!(words >> c.frame) || c.frame < 0) fail("a line starts with a frame number (0 or more)");
        if (!(words >> c.verb)) fail("a command must follow the frame number");
        if (c.verb == "joystick" || c.verb == "keys" || c.verb == "stick") {
            if (!(words >> c.axes.x >> c.axes.y)) fail(c.verb + " takes two numbers, x and y");
            // A deflection past the stick's edge is a mistake in the script, not a stronger push.
            if (!(std::abs(c.axes.x) <= 1 && std::abs(c.axes.y) <= 1))
                fail(c.verb + " takes x and y from -1 to 1");
        } else if (c.verb == "press" || c.verb == "key") {
            // Takes the rest of the line, so names may hold blanks: "40 press Level 3" gives
            // "Level 3".
            std::getline(words, c.argument);
            c.argument = trimmed(c.argument);
            if (c.argument.empty()) fail(c.verb + " needs a name");
            // k is thrown away; the lookup only makes an unknown key fail here instead of in the
            // middle of a run.
            Key k = Key::Escape;
            if (c.verb == "key" && !keyNamed(c.argument, k)) fail("unknown key '" + c.argument + "'");
        } else if (c.verb == "seed" || c.verb == "time") {
            double v = 0;
            // The negated comparison also refuses NaN, for which v >= 0 is false.
            if (!(words >> v) || !(v >= 0)) fail(c.verb + " takes a number, 0 or more");
            if (c.verb == "seed" && !(v <= kMaxSeed && v == std::floor(v)))
                fail("seed takes a whole number from 0 to " + std::to_string(kMaxSeed));
            if (c.verb == "time" && !(v <= kMaxFrameSeconds))
                fail("time takes at most " + std::to_string(static_cast<int>(kMaxFrameSeconds)) + " seconds");
            c.value = v;
        } else if (c.verb == "screen") {
            // Whole pixels that an int holds with room to spare: 22147483648 would overflow it.
            auto pixels = [](float v) { return v >= 1 && v <= kMaxScreenPixels && v == std::floor(v); };
            // Width and height travel in axes: "0 screen 1280 720" stores x = 1280 and y = 720.
            // Floats hold whole numbers of this size exactly.
            if (!(words >> c.axes.x >> c.axes.y) || !pixels(c.axes.x) || !pixels(c.axes.y))
                fail("screen takes a width and a height in whole pixels, from 1 to " +
                     std::to_string(kMaxScreenPixels));
        } else if (c.verb == "pointer") {
            // Only the distance from zero is limited, so positions left of or above the window,
            // with negative coordinates, are accepted.
            if (!(words >> c.axes.x >> c.axes.y >> c.argument) || !(std::abs(c.axes.x) <= kMaxScreenPixels) ||
                !(std::abs(c.axes.y) <= kMaxScreenPixels) ||
                (c.argument != "down" && c.argument != "up" && c.argument != "move" && c.argument != "click"))
                fail("pointer takes x and y in window pixels and down, up, move or click");
        } else if (c.verb == "advert") {
            if (!(words >> c.argument) || (c.argument != "watch" && c.argument != "close"))
                fail("advert takes watch or close");
        } else if (c.verb != "pause" && c.verb != "resume" && c.verb != "quit") {
            fail("unknown command '" + c.verb +
                 "' (joystick, keys, stick, press, key, pointer, advert, pause, resume, time, screen, seed, "
                 "quit)");
        }
        // press and key have already taken the whole line as their name. For the others a leftover
        // word is an error: "12 joystick 1 0 5" fails on '5'.
        std::string extra;
        if (c.verb != "press" && c.verb != "key" && (words >> extra)) fail("unexpected '" + extra + "'");
        script.commands_.push_back(c);
    }
    // apply stops at the first command of a later frame, so the list must be in frame order. The
    // sort is stable to keep the file's order within a frame: a pointer down written before an up
    // on frame 40 still comes first.
    std::stable_sort(script.commands_.begin(), script.commands_.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::load(const std::filesystem::path& file) {
    std::string problem;
    std::optional<std::string> text = DataFile::read(file, problem, kMaxBytes);
    if (!text) throw std::runtime_error("the input script " + problem);
    return parse(*text, file.string());
}

namespace {
// A recorded mouse or finger, in window pixels as the window saw them.
void pointer(World& world, const InputScript::Command& c) {
    // click goes through both branches, so pressed and released are both set and down ends false;
    // move changes the position alone.
    Input::Pointer& p = world.input().pointer();
    p.pixel = c.axes;
    if (c.argument == "down" || c.argument == "click") {
        p.pressed = true;
        p.down = true;
    }
    if (c.argument == "up" || c.argument == "click") {
        p.released = true;
        p.down = false;
    }
}

void advert(World& world, const InputScript::Command& c) {
    Adverts* adverts = world.service<Adverts>();
    // A world without adverts and an advert that refuses the request end in the same warning.
    bool done = adverts && (c.argument == "watch" ? adverts->watchToEnd() : adverts->closeByUser());
    if (!done)
        Log::warning("input script line " + std::to_string(c.line) + ": no advert on screen to " +
                     c.argument);
}

// While an advert covers the screen, taps and keys go to it, not to the game behind.
bool reachesGame(World& world, const InputScript::Command& c) {
    // Only press and key are held back. The advert command has to get through, or a script could
    // never end the advert.
    if (c.verb != "press" && c.verb != "key") return true;
    Adverts* adverts = world.service<Adverts>();
    if (!adverts || !adverts->covering()) return true;
    Log::warning("input script line " + std::to_string(c.line) + ": an advert is on screen; " + c.verb +
                 " ignored");
    return false;
}
}  // namespace

// Gives the seed command with the lowest frame, or the first in the file among equals. apply does
// nothing for this verb, so the caller has to read the seed itself.
std::optional<std::uint32_t> InputScript::seed() const {
    for (const Command& c : commands_)
        if (c.verb == "seed") return static_cast<std::uint32_t>(c.value);
    return std::nullopt;
}

// Works once per time command: after "5 time 0.02" frame 5 gets 0.02, and frame 6 gets otherwise
// again unless it has its own. Zero in frameSeconds_ means that no time is waiting.
double InputScript::frameSeconds(double otherwise) {
    double s = frameSeconds_ > 0 ? frameSeconds_ : otherwise;
    frameSeconds_ = 0;
    return s;
}

bool InputScript::apply(World& world, int frame) {
    // The comparison is <= so that commands of frames the caller skipped still run, late but in
    // order.
    while (next_ < commands_.size() && commands_[next_].frame <= frame) {
        // The cursor moves on before the command runs, so one that an advert blocks is dropped,
        // not tried again later.
        const Command& c = commands_[next_++];
        if (!reachesGame(world, c)) continue;
        if (c.verb == "advert") {
            advert(world, c);
        } else if (c.verb == "joystick") {
            // Each steering verb sets the axes and both flags, so changing from one verb to
            // another leaves nothing of the earlier one behind.
            world.input().setAxes(c.axes);
            world.input().setAxesOverride(true);
            world.input().setAxesFromKeys(false);
        } else if (c.verb == "keys" || c.verb == "stick") {
            // As the window feeds them: keys (or d-pad) and stick, through the joystick's dead zone.
            world.input().setAxes(c.axes);
            world.input().setAxesOverride(false);
            world.input().setAxesFromKeys(c.verb == "keys");
        } else if (c.verb == "press") {
            pressObject(world, c);
        } else if (c.verb == "key") {
            Key k = Key::Escape;
            // parse has already checked the name, so the lookup succeeds and the Escape above is
            // only a starting value.
            keyNamed(c.argument, k);
            world.input().pressKey(k);
        } else if (c.verb == "pause" || c.verb == "resume") {
            world.appPause();
        } else if (c.verb == "time") {
            // Read by frameSeconds after this call; of two time commands due together, the later
            // one counts.
            frameSeconds_ = c.value;
        } else if (c.verb == "screen") {
            if (auto* screen = world.service<ScreenSize>())
                screen->set(static_cast<int>(c.axes.x), static_cast<int>(c.axes.y));
        } else if (c.verb == "pointer") {
            pointer(world, c);
        } else if (c.verb == "quit") {
            // Commands after quit, even on the same frame, are not run by this call.
            return false;
        }
    }
    return true;
}

}  // namespace tint
