/*
 * Turns live input into script lines of the form "FRAME COMMAND ARGS" that InputScript::parse
 * accepts. The constructor copies the preferences, writes a replay hint as comments and then the
 * seed. After that frame() compares the input with the last values written and records the
 * differences, relying on the script to hold steering until the next command. All lines go through
 * line(), which throws as soon as the stream fails.
 */
#include "platform/headless/InputRecorder.h"

#include <cstdio>
#include <stdexcept>

namespace tint {

namespace {
// Nine significant digits bring a float back exactly; a double is rounded, so 1/60 is written as
// 0.0166666667.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// The names must match keyNamed() in InputScript.cpp, or the replay rejects the line. A key
// without a case here gives null, and frame() leaves it out.
const char* keyName(Key k) {
    switch (k) {
        case Key::Escape:
            return "escape";
        case Key::Back:
            return "back";
        case Key::Fullscreen:
            return "fullscreen";
        case Key::Screenshot:
            return "screenshot";
        case Key::DebugPaths:
            return "paths";
        case Key::Confirm:
            return "confirm";
        case Key::MoveLeft:
            return "left";
        case Key::MoveRight:
            return "right";
        case Key::MoveUp:
            return "up";
        case Key::MoveDown:
            return "down";
        case Key::Pause:
            return "pause";
        case Key::Count:
            break;
    }
    return nullptr;
}
}  // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file, std::uint32_t seed,
                             const std::string& firstScene, const std::filesystem::path& prefsFile)
    : out_(file, std::ios::binary | std::ios::trunc), file_(file) {
    if (!out_) throw std::runtime_error(file.string() + ": cannot write the recording");
    std::filesystem::path progress = file;
    progress += ".prefs.json";
    std::error_code ec;
    // With no preference file, or a failed copy, the recording goes on and the replay hint leaves
    // out the preferences.
    bool copied = std::filesystem::exists(prefsFile, ec) &&
                  std::filesystem::copy_file(prefsFile, progress,
                                             std::filesystem::copy_options::overwrite_existing, ec);
    out_ << "# tintmaze recording; replay it with:\n#   ";
    if (copied) out_ << "cp " << progress.string() << " replay-prefs.json && ";
    out_ << "tintmaze --headless " << (copied ? "--prefs replay-prefs.json " : "") << firstScene
         << " --input " << file.string() << "\n";
    line(0, "seed " + std::to_string(seed));
}

void InputRecorder::line(int frame, const std::string& text) {
    out_ << frame << ' ' << text << '\n';
    if (!out_) throw std::runtime_error(file_.string() + ": cannot write the recording");
}

void InputRecorder::screen(int frame, int width, int height) {
    Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    if (screen_ && *screen_ == size) return;
    screen_ = size;
    line(frame, "screen " + std::to_string(width) + " " + std::to_string(height));
}

void InputRecorder::frame(int frame, double seconds, const Input& input) {
    line(frame, "time " + number(seconds));
    // Before the first change the stored state is a centred stick, so a run that starts without
    // steering writes no line for it.
    if (input.axes() != axes_ || input.axesFromKeys() != fromKeys_) {
        axes_ = input.axes();
        fromKeys_ = input.axesFromKeys();
        line(frame, std::string(fromKeys_ ? "keys " : "stick ") + number(axes_.x) + " " + number(axes_.y));
    }
    const Input::Pointer& p = input.pointer();
    // A press and release within one frame become a single "click", since either word alone would
    // lose half of it.
    const char* what = p.pressed && p.released ? "click" : p.pressed ? "down" : p.released ? "up" : nullptr;
    // The first frame writes the position even when idle, as a "move". Later moves are written
    // while the pointer is held; plain hovering is not.
    if (what || !pointer_ || (p.down && *pointer_ != p.pixel)) {
        if (!what) what = "move";
        line(frame, std::string("pointer ") + number(p.pixel.x) + " " + number(p.pixel.y) + " " + what);
        pointer_ = p.pixel;
    }
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        if (input.keyPressed(static_cast<Key>(k)))
            if (const char* name = keyName(static_cast<Key>(k))) line(frame, std::string("key ") + name);
}

void InputRecorder::background(int frame, bool away) {
    line(frame, away ? "pause" : "resume");
}

void InputRecorder::quit(int frame) {
    line(frame, "quit");
    out_.flush();
}

}  // namespace tint
