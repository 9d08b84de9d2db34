/*
 * Turns the argument list into a CommandLine in two stages. The loop in parse reads one flag at a
 * time and pulls in the following argument where the flag takes a value. The checks on
 * combinations run only after the loop, so the order of the flags does not matter to them.
 * Refusals are std::invalid_argument with text meant for the user, and parse opens no file. The
 * usage text is kept by hand, so a flag added to parse has to be added there too.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <set>
#include <stdexcept>

#include "platform/core/BuildList.h"

namespace tint {

namespace {
// Both bounds are allowed values. std::from_chars skips no spaces, takes no plus sign, stops at
// the first character that is not a digit and reports overflow as an error; comparing end with the
// end of the text then refuses trailing characters. For --frames 12x it reads 12 and stops at x,
// so the call throws rather than running 12 frames. An empty text fails too, as it holds no
// digits.
long long wholeNumber(const std::string& flag, const std::string& text, long long lo, long long hi) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        throw std::invalid_argument(flag + " takes a whole number from " + std::to_string(lo) + " to " +
                                    std::to_string(hi) + ", not '" + text + "'");
    return value;
}
}  // namespace

std::string CommandLine::versionText() {
    return std::string("tintmaze ") + TINT_VERSION + "\n";
}

std::string CommandLine::usage(const std::string& docs) {
    return std::string("usage: tintmaze [options]\n")+
           "  --headless          run without a window or sound, at a fixed 1/60 s frame\n"
           "  --prefs FILE        the preference file (default: $XDG_DATA_HOME/tintmaze/prefs.json)\n"
           "  --seed N            seed of the random numbers (default: from the clock; 1 headless)\n"
           "  --scene N           the first scene to load (default 0)\n"
           "  --scene-file FILE   the first scene is this scene or level file instead\n"
           "  --frames N          run N frames, then the quit hooks, then exit\n"
           "  --input FILE        headless input script (see README)\n"
           "  --watch FILE        play an input script in the window at its recorded pace\n"
           "  --dump FILE         write the state as JSON at the end (headless)\n"
           "  --screenshot FILE   with --frames: save the last frame as PNG (window)\n"
           "  --record FILE       write the window run's input, for a --headless --input replay\n"
           "  --assets DIR        the game data folder\n"
           "  --fullscreen        start in fullscreen\n"
           "  --dev               show the developer's controls (level number buttons)\n"
           "  --solve [FILE]      win the level FILE (or --scene N): input script on stdout, figures on\n"
           "                      stderr; exit 1 with the reason when it cannot be won\n"
           "  --report-first-frame  print the monotonic clock (ns) when the first frame is shown\n"
           "  --check             load every scene of the build list and report problems\n"
           "  --version           the version\n"
           "  --help              this text\n"
           "Documentation: " + docs + " (README.md: controls, flags, input scripts; docs/levels.md: level files)\n";
}

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine c;
    // Holds flags only: a value is stepped over by ++i and does not reach the test below. -h has a
    // single dash, so repeating it is allowed.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // With two values the one meant is a guess; say so rather than silently take the last.
        if (flag.starts_with("--") && !seen.insert(flag).second)
            throw std::invalid_argument(flag + " is given more than once");
        // Advances the loop's own index, so the loop goes on after the value. flag stays bound to
        // the option's element, so the message still names the option. Whatever follows is taken,
        // even another flag: --prefs --dev makes --dev the file name.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(flag + " needs a value");
            return args[++i];
        };
        if (flag == "--headless")
            c.headless = true;
        else if (flag == "--help" || flag == "-h")
            c.help = true;
        else if (flag == "--version")
            c.version = true;
        else if (flag == "--check")
            c.check = true;
        else if (flag == "--solve") {
            c.solve = true;
            // The file is optional, so the next argument is taken only if it does not start with
            // two dashes: --solve a.json sets solveFile, while --solve --scene 4 leaves it empty
            // and lets the loop read --scene.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) c.solveFile = args[++i];
        } else if (flag == "--fullscreen")
            c.fullscreen = true;
        else if (flag == "--dev")
            c.developer = true;
        else if (flag == "--report-first-frame")
            c.reportFirstFrame = true;
        else if (flag == "--prefs")
            c.prefs = value();
        else if (flag == "--seed") {
            // The upper bound is the largest 32-bit unsigned value, so the cast loses nothing.
            // seedGiven keeps --seed 0 apart from no seed at all.
            c.seed = static_cast<std::uint32_t>(wholeNumber(flag, value(), 0, 4294967295LL));
            c.seedGiven = true;
        } else if (flag == "--scene") {
            c.scene = static_cast<int>(wholeNumber(flag, value(), 0, BuildList::kMaxIndex));
            c.sceneGiven = true;
        } else if (flag == "--scene-file")
            c.sceneFile = value();
        else if (flag == "--frames")
            c.frames = static_cast<int>(wholeNumber(flag, value(), 0, 100000000));
        else if (flag == "--input")
            c.input = value();
        else if (flag == "--watch")
            c.watch = value();
        else if (flag == "--dump")
            c.dump = value();
        else if (flag == "--screenshot")
            c.screenshot = value();
        else if (flag == "--record")
            c.record = value();
        else if (flag == "--assets")
            c.assets = value();
        else
            throw std::invalid_argument("unknown option '" + flag + "'");
    }
    if (c.solve && !c.solveFile && !c.sceneGiven)
        throw std::invalid_argument("--solve needs a level file or --scene N");
    // The optionals are tested for presence, not for their value, so --frames 0 is refused here as
    // well.
    if (c.solve && (c.sceneFile || c.input || c.watch || c.dump || c.screenshot || c.frames))
        throw std::invalid_argument("--solve takes only a level (FILE or --scene N), --seed and --assets");
    if (c.input && !c.headless)
        throw std::invalid_argument("--input is for --headless runs (--watch plays a script in the window)");
    if (c.watch && (c.headless || c.input || c.record))
        throw std::invalid_argument("--watch plays in the window: not with --headless, --input or --record");
    if (c.dump && !c.headless) throw std::invalid_argument("--dump is for --headless runs");
    if (c.screenshot && c.headless)
        throw std::invalid_argument("--screenshot needs the window (no --headless)");
    if (c.reportFirstFrame && c.headless)
        throw std::invalid_argument("--report-first-frame needs the window (no --headless)");
    if (c.record && c.headless) throw std::invalid_argument("--record is for window runs (no --headless)");
    if (c.screenshot && !c.frames) throw std::invalid_argument("--screenshot needs --frames");
    return c;
}

}  // namespace tint
