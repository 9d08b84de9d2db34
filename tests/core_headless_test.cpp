/*
 * Tests the headless game from two sides. Some tests start the built binary through the shell and
 * judge it by its exit code and by the dump and preference files it leaves; others build a game
 * object in the process and inspect its world directly. The runs of the binary share no state,
 * since each test that needs files works in its own temporary folder and passes the paths as
 * flags. What a run did is therefore known only after it has ended and its files are read back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "TempFolder.h"
#include "core_probe.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Pressable.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/ObjectDesc.h"

using namespace tint;

namespace {
// A file that cannot be opened gives an empty string and no error, so callers comparing two files
// must also check that the content is not empty.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns the exit code, or -1 when the program did not exit normally, for instance when a signal
// ended it. A crash can therefore never pass for the codes 0 or 2 the tests expect. All output is
// thrown away.
int runBinary(const std::string& args) {
    std::string command = std::string(TINT_BINARY) + " " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(HeadlessTest, SameSeedAndInputGiveAByteIdenticalDump) {
    TempFolder folder("tint-headless-dump");
    const auto& dir = folder.path();
    std::ofstream(dir / "input.txt")
        << "# a short session\n0 joystick 1 0\n30 joystick 0 -1\n45 pause\n46 resume\n";
    std::string scene = std::string(TINT_FIXTURES) + "/core_plain.json";
    // Both runs get the same seed, script and scene but preference files of their own, absent at
    // the start. With a shared file, values saved by run a could change run b.
    for (const char* name : {"a", "b"}) {
        std::filesystem::remove(dir / (std::string(name) + ".prefs"));
        std::string args = "--headless --seed 5 --frames 60 --scene-file " + scene + " --input " +
                           (dir / "input.txt").string() + " --prefs " + (dir / name).string() +
                           ".prefs --dump " + (dir / name).string() + ".json";
        ASSERT_EQ(runBinary(args), 0) << args;
    }
    std::string a = readFile(dir / "a.json"), b = readFile(dir / "b.json");
    // Needed because two missing dumps would both read as empty and compare equal.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    auto dump = nlohmann::json::parse(a);
    EXPECT_EQ(dump["frames"], 60);
    EXPECT_TRUE(dump["globals"].is_object());
    EXPECT_TRUE(dump["prefs"].is_object());
    EXPECT_EQ(dump["objects"].size(), 3u);  // A, A1, B; Hidden is inactive
    EXPECT_EQ(dump["scene"]["name"], "core_plain");
    EXPECT_EQ(dump["objects"][2]["name"], "B");
    EXPECT_EQ(dump["objects"][2]["position"], nlohmann::json::array({1.0, 2.0, 0.0}));
}

TEST(HeadlessTest, BadCommandLinesExitNonZero) {
    // The lines cover unknown flags, missing or malformed values, repeated flags, and flags that
    // do not go together. Code 2 is checked exactly, so failing in some other way is not accepted.
    for (const char* args : {"--no-such-flag", "--headless --frames -3", "--headless --seed x",
                             "--headless --frames", "--dump out.json", "--headless --headless",
                             "--headless --seed 1 --seed 2", "--prefs a.json --prefs b.json", "--solve",
                             "--solve --scene 9 --frames 5", "--solve --scene-file x.level",
                             "--watch x.input --headless"})
        EXPECT_EQ(runBinary(args), 2) << args;
    EXPECT_EQ(runBinary("--help"), 0);
    EXPECT_EQ(runBinary("--version"), 0);
}

// Mistakes in what the flags name are found before anything runs, and leave nothing behind.
TEST(HeadlessTest, FlagsNamingWhatIsNotThereExitTwoAndCreateNoFolder) {
    TempFolder folder("tint-headless-flags");
    const auto& dir = folder.path();
    // This script exists and can be read, but its joystick value 2 is out of range, so the content
    // has to be checked before the run starts too.
    std::ofstream(dir / "far.input") << "0 joystick 2 0\n";
    std::string missing = (dir / "missing").string();
    for (const std::string& args : std::vector<std::string>{"--headless --frames 1 --scene 9999", "--solve --scene 9999",
                             "--headless --frames 1 --assets " + dir.string(),
                             "--headless --frames 1 --assets " + missing,
                             "--headless --frames 1 --dump " + missing + "/d.json",
                             "--headless --frames 1 --prefs " + missing + "/p.json",
                             "--frames 1 --screenshot " + missing + "/x.png",
                             "--headless --frames 1 --input " + (dir / "far.input").string()})
        EXPECT_EQ(runBinary(args), 2) << args;
    // Several of the command lines put an output file inside this folder; a run that created
    // parent folders before checking would leave it behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(HeadlessTest, InputScriptPressesButtonsAndRejectsBadLines) {
    struct Clicker : Component, Pressable {
        int presses = 0;
        void press() override { ++presses; }
    };
    HeadlessGame game({});
    auto& clicker = game.world().createObject("Next Button").add<Clicker>();
    // The line for frame 2 has a name with a space and a trailing comment, the next puts a tab
    // before its comment, and the last ends in a bare comment sign, so the parser must strip
    // comments without cutting the name.
    auto script = InputScript::parse(
        "# a comment\n2 press Next Button  # by name\n3 joystick 0.5 -1\t# full down\n5 quit #\n", "script");
    // False here because the script's quit ended the run before the 10 frames were up.
    EXPECT_FALSE(game.run(10, &script));
    EXPECT_EQ(clicker.presses, 1);
    // The stick was set at frame 3 and never again, so its position has to hold until a later
    // command changes it.
    EXPECT_EQ(game.world().input().axes(), (Vec2{0.5f, -1.f}));
    // The quit at frame 5 takes effect before that frame counts, leaving frames 0 to 4.
    EXPECT_EQ(game.framesRun(), 5);
    for (const char* bad : {"x joystick 1 0", "1 fly", "1 joystick 1", "1 joystick 2 0", "1 keys 0 -1.5",
                            "1 stick nan 0", "1 press", "1 key banana", "1 quit now"})
        EXPECT_THROW(InputScript::parse(bad, "bad"), std::runtime_error) << bad;
}

TEST(HeadlessTest, OperationsAreCalledByName) {
    HeadlessGame game({});
    auto& probe = game.world().createObject("P").add<HookProbe>();
    EXPECT_TRUE(ComponentRegistry::invoke(probe, "Bump", 0));
    EXPECT_TRUE(ComponentRegistry::invoke(probe, "Add", 4));
    // An unknown operation is reported by the return value and changes nothing: the counter ends
    // at 5, from Bump's 1 and the 4 passed to Add.
    EXPECT_FALSE(ComponentRegistry::invoke(probe, "Nope", 0));
    EXPECT_EQ(probe.counter, 5);
}

// A solver's route watched in a (dummy-driver) window plays through to the win, as headless.
TEST(HeadlessTest, AWatchedRouteWinsInTheWindow) {
    TempFolder folder("tint-watch");
    const auto& dir = folder.path();
    std::ofstream(dir / "prefs.json") << R"({"first": 1, "reset": 1, "language": 1, "level": 55})";
    std::string args = "--watch " + std::string(TINT_REPLAYS) + "/classic/055.input --scene 63 --frames 400 --prefs " +
                       (dir / "prefs.json").string();
    // The dummy SDL drivers let the windowed game run without a display or sound device. The
    // variables must stand before the program's name, which runBinary() has no room for, so the
    // command is built here.
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software " +
                          std::string(TINT_BINARY) + " " + args + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << args;
    auto prefs = nlohmann::json::parse(readFile(dir / "prefs.json"));
    // The preferences started at level 55, so 56 shows that the win was reached and saved.
    EXPECT_EQ(prefs["level"], 56);
}

// A level tried out by its file is no progress: won, it moves no frontier.
TEST(HeadlessTest, ALevelFileRunMovesNoFrontier) {
    TempFolder folder("tint-scene-file-run");
    const auto& dir = folder.path();
    std::ofstream(dir / "prefs.json") << R"({"first": 1, "reset": 1, "language": 1, "level": 55})";
    // Uses the same starting preferences and the same replay as the watched run above, but opens
    // the level by its file, so the way of loading is what must keep the frontier at 55.
    std::string args = "--headless --scene-file " + std::string(TINT_SOURCE_ASSETS) + "/levels/classic/055.level --input " +
                       std::string(TINT_REPLAYS) + "/classic/055.input --prefs " + (dir / "prefs.json").string() +
                       " --dump " + (dir / "dump.json").string();
    ASSERT_EQ(runBinary(args), 0) << args;
    auto prefs = nlohmann::json::parse(readFile(dir / "prefs.json"));
    EXPECT_EQ(prefs["level"], 55);
    // Without this a lost or unfinished run would pass as well, since it would also leave the
    // level at 55.
    EXPECT_NE(readFile(dir / "dump.json").find("\"Win\""), std::string::npos);  // it was won
}
