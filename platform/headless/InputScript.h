#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tint {

class World;

// A scripted session for the headless runner, one command a line: "FRAME COMMAND [ARGS]".
//   12 joystick 1 0     deflection from frame 12 on (x, y in -1..1), exactly as written
//   12 keys 1 0         arrow keys or d-pad held from frame 12 on (steering helps round corners)
//   12 stick 0.5 0      a gamepad stick from frame 12 on, through the joystick's dead zone
//   40 press Next       presses the UI button on the object named (or path) "Next"
//   50 key escape       a key press (escape, fullscreen, screenshot, paths)
//   55 advert watch     the advert on screen is watched to the end (a rewarded one pays)
//   56 advert close     the advert on screen is closed (a rewarded one closed early pays nothing)
//   60 pause / resume   the application goes to the background / comes back
//   70 pointer X Y down the mouse or finger at window pixel X Y: down, up, move or click (both)
// A recording (--record) adds "0 seed N", "F screen W H" and "F time SECONDS", the real length of
// frame F, so the replay runs the frames the window ran.
//   90 quit             the quit hooks run and the run ends
// A '#' at the start of a line or after a blank starts a comment; blank lines are ignored.
class InputScript {
  public:
    struct Command {
        int frame = 0;
        std::string verb;
        Vec2 axes;
        std::string argument;
        int line = 0;
        double value = 0;
    };

    static constexpr std::uintmax_t kMaxBytes = 4u << 20;

    // Throws std::runtime_error naming the file and line of a bad command, or why the file
    // cannot be read (not a regular file, larger than kMaxBytes).
    static InputScript parse(const std::string& text, const std::string& fileName);
    static InputScript load(const std::filesystem::path& file);

    // Applies the commands of `frame`; returns false once a quit command has run.
    bool apply(World& world, int frame);
    const std::vector<Command>& commands() const { return commands_; }
    // A recording's seed, which the replay must start from.
    std::optional<std::uint32_t> seed() const;
    // This frame's recorded real time, or `otherwise`; asked once a frame after apply.
    double frameSeconds(double otherwise);

  private:
    std::vector<Command> commands_;
    std::size_t next_ = 0;
    double frameSeconds_ = 0;
};

}  // namespace tint
