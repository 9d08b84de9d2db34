// Hostile and broken input files, fed through the same entry points the game uses: each must end in
// one clear message naming the file, with the game left where it was, never in an abort or a hang.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core_probe.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/InputScript.h"
#include "tests/TempFolder.h"

using namespace tint;

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own for the inputs it writes, and the load-and-expect-refusal
// check that several scene and level tests share. A test that needs a whole assets folder builds
// it in here and hands it to the game through the options.
class BadInput : public ::testing::Test {
  protected:
    fs::path write(const std::string& name, const std::string& text) {
        fs::path file = folder / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // Gives a file its size without writing the bytes: resize_file fills the new length with
    // zeros, so a 17 MB file needs no 17 MB string in the test.
    fs::path sparse(const std::string& name, std::uintmax_t bytes) {
        fs::path file = write(name, "");
        fs::resize_file(file, bytes);
        return file;
    }
    // Loads `file` over a plain scene; it must fail with one message naming `named` and `words`.
    void expectRefused(const fs::path& file, const std::vector<std::string>& words, fs::path named = {}) {
        HeadlessGame game({});
        // This scene holds an object named B, whose survival shows at the end that a refused load
        // left the world alone. It is loaded before the sink is set, so its own messages are not
        // counted.
        ASSERT_TRUE(game.loadSceneFile(std::string(TINT_FIXTURES) + "/core_hooks.json"));
        std::vector<std::string> lines;
        auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
        bool loaded = game.loadSceneFile(file);
        // Put back before the ASSERT below can leave the function, because the sink refers to the
        // local lines.
        Log::setSink(previous);
        EXPECT_FALSE(loaded);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find((named.empty() ? file : named).string()), std::string::npos) << lines[0];
        for (auto& w : words) EXPECT_NE(lines[0].find(w), std::string::npos) << lines[0];
        EXPECT_NE(game.world().findByName("B"), nullptr) << "the old scene stays";
    }

    // Builds depth objects, each the only child of the one before. An object adds a brace and a
    // bracket, and the outer frame two more, so the JSON nests 2 * depth + 2 levels: 62 for 30 and
    // 40002 for 20000.
    static std::string nested(int depth) {
        std::string text = R"({"objects": [)";
        for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text + "]}";
    }

    // Declared before folder, which is initialised from it.
    TempFolder temp{"tint-bad-input"};
    fs::path folder = temp.path();
};

TEST_F(BadInput, SceneFilesWithBadNumbersOrNestingAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> words;
    };
    // 1e39 fits a double but not a float, whose limit is about 3.4e38. -2e6 would fit a float and
    // is refused by a tighter limit on scales. 1e400 is too big even for a double, so the whole
    // text is turned down as JSON. The depth of 20000 meets the limit on nesting in the text,
    // while 30 passes that one and meets the separate limit on children.
    const Case cases[] = {
        {"position", R"({"objects": [{"name": "A", "position": [1e39, 0]}]})", {"object 'A'", "position"}},
        {"rotation", R"({"objects": [{"name": "A", "rotation": 1e39}]})", {"object 'A'", "rotation"}},
        {"scale", R"({"objects": [{"name": "A", "scale": [1, -2e6]}]})", {"scale"}},
        {"float_field",
         R"({"objects": [{"name": "A", "components": [{"type": "Camera", "halfHeight": 1e39}]}]})",
         {"Camera", "halfHeight", "out of range"}},
        {"int_field",
         R"({"objects": [{"name": "A", "components": [{"type": "HookProbe", "counter": 18446744073709551615}]}]})",
         {"counter", "out of range"}},
        {"beyond_double", R"({"comment": 1e400, "objects": []})", {"not valid JSON"}},
        {"deep_children", nested(20000), {"nested more than"}},
        {"deep_objects", nested(30), {"children nest more than"}},
        {"deep_value",
         R"({"objects": [{"name": "A", "components": [{"type": "Camera", "halfHeight": )" +
             std::string(50, '[') + std::string(50, ']') + "}]}]}",
         {"halfHeight"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(write(std::string(c.name) + ".json", c.text), c.words);
    }
}

// Numbers are refused at their line; a broken quote at least ends as a refused load, not the game's end.
// Every number is in range, but nested scales multiply past the float range: the bodies and
// shapes must still never hand the physics engine something that is not finite.
TEST_F(BadInput, NestedScalesBeyondTheFloatRangeStillPlay) {
    std::string objects = R"({"name": "n", "position": [1e6, 1e6], "scale": 1e6, "components": [
        {"type": "PhysicsBody"}, {"type": "CircleShape"}, {"type": "BoxShape"}])";
    std::string text = R"({"objects": [)";
    // Nine objects end up inside each other, each with scale 1e6: the product is 1e36 at the sixth
    // and 1e42 at the seventh, past the float limit of about 3.4e38.
    for (int i = 0; i < 8; ++i) text += objects + R"(, "children": [)";
    text += objects + "}";
    for (int i = 0; i < 8; ++i) text += "]}";
    HeadlessGame game({});
    ASSERT_TRUE(game.loadSceneFile(write("scales.json", text + "]}")));
    game.run(5);
    EXPECT_EQ(game.framesRun(), 5);
}

TEST_F(BadInput, LevelFilesWithBadNumbersOrQuotesAreRefused) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"rotation", "[grid]\nk\n[legend]\nk = key rotation=nan\n", {"rotation.level:4:"}},
        {"at_nan", "[grid]\n.\n[objects]\nkey at nan,nan\n", {"at_nan.level:4:"}},
        {"at_huge", "[grid]\n.\n[objects]\nkey at 1e300,-1e300\n", {"at_huge.level:4:"}},
        {"scale_inf", "[grid]\nk\n[legend]\nk = key scale=inf,1\n", {"scale_inf.level:4:"}},
        {"path", "[grid]\n.\n[paths]\nround = (nan,0) (1,0)\n", {"path.level:4:"}},
        {"name_open", "[grid]\nk\n[legend]\nk = key name=\"abc\n", {}},
        {"name_surrogate", "[grid]\nk\n[legend]\nk = key name=\"\\ud800\"\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(write(std::string(c.name) + ".level", c.text), c.words);
    }
}

// Broken JSON and broken values in levels are told in our words at their line and column, the bytes
// escaped, never in the JSON library's own text.
TEST_F(BadInput, BrokenTextIsToldAtItsLineAndColumnInOurWords) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"overflow.json", "{\"objects\": [\n {\"name\": \"A\", \"position\": [1e999, 0]}]}",
         {"overflow.json:2:29:", "1e999", "beyond the range"}},
        {"utf8.json", "{\"objects\": [{\"name\": \"A\xff\xfe\"}]}", {"utf8.json:1:25:", "\\xff\\xfe", "UTF-8"}},
        {"syntax.json", "{\"objects\": [\n  {\"name\": \"A\",, }]}", {"syntax.json:2:16:", "unexpected ','"}},
        {"open.json", "{\"objects\": [{\"name\": \"A", {"open.json:1:23:", "not closed"}},
        {"cut.json", "{\"objects\": [", {"cut.json:1:14:", "ends before"}},
        {"twice.json", R"({"objects": [{"name": "A", "name": "B"}]})", {"twice.json:1:28:", "\"name\" is given twice"}},
        {"classic/quote.level", "[grid]\nP\n[legend]\nP = player tag=\"x\n", {"quote.level:4:16:", "not closed"}},
        {"classic/value.level", "[grid]\nP\n[legend]\nP = player Moving.speed=[1,\n",
         {"value.level:4:28:", "Moving.speed", "ends before"}},
        {"classic/twice.level", "[grid]\nk\n[legend]\nk = key Key.t={\"a\":1,\"a\":2}\n",
         {"twice.level:4:22:", "\"a\" is given twice"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame game({});
        std::vector<std::string> lines;
        auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
        EXPECT_FALSE(game.loadSceneFile(write(c.name, c.text)));
        Log::setSink(previous);
        ASSERT_EQ(lines.size(), 1u);
        for (auto& w : c.words) EXPECT_NE(lines[0].find(w), std::string::npos) << lines[0];
        // Messages of the JSON library's exceptions carry this prefix, so its absence shows that
        // none of that text was passed on.
        EXPECT_EQ(lines[0].find("json.exception"), std::string::npos) << lines[0];
        for (unsigned char ch : lines[0]) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << lines[0];
    }
}

TEST_F(BadInput, ALevelMayStartWithAByteOrderMark) {
    HeadlessGame game({});
    EXPECT_TRUE(game.loadSceneFile(write("classic/bom.level", "\xEF\xBB\xBF[grid]\nP\n[legend]\nP = player\n")));
}

TEST_F(BadInput, ScenesThatAreNoRegularFileOrTooBigAreRefused) {
    fs::create_directories(folder / "folder.json");
    fs::create_symlink("/dev/zero", folder / "zero.level");
    ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    // /dev/zero never ends, and a plain open of a pipe without a writer would wait forever, so the
    // kind of file must be known before reading. A link is judged by what it leads to. 17u << 20
    // is 17825792 bytes, above the 16777216 of 16 MB.
    const std::pair<fs::path, const char*> cases[] = {
        {"/dev/zero", "a device"},
        {folder / "folder.json", "a folder"},
        {folder / "zero.level", "a device"},
        {folder / "pipe.json", "a pipe"},
        {sparse("big.json", 17u << 20), "larger than 16 MB"},
    };
    for (auto& [file, why] : cases) {
        SCOPED_TRACE(file);
        expectRefused(file, {why});
    }
}

TEST_F(BadInput, TemplateChainsEndAtTheirDepthLimit) {
    write("scenes.json", R"({"scenes": []})");
    // t0 names t1 as its child, t1 names t2, and so on to t1999, which has none. Each file is
    // shallow by itself, so only a depth counted across files can stop the chain.
    const int chain = 2000;
    for (int i = 0; i < chain; ++i)
        write("templates/t" + std::to_string(i) + ".json",
              i + 1 < chain
                  ? R"({"name": "T", "children": [{"template": "t)" + std::to_string(i + 1) + "\"}]}"
                  : R"({"name": "T"})");
    fs::path scene = write("scenes/chain.json", R"({"objects": [{"template": "t0"}]})");
    HeadlessGame::Options options;
    options.assets = folder;
    HeadlessGame game(options);
    std::vector<std::string> lines;
    auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(game.loadSceneFile(scene));
    Log::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("templates nest more than"), std::string::npos) << lines[0];
}

TEST_F(BadInput, BuildListNumbersAreBoundedByTheIndicesThatCanExist) {
    const std::string bounds = "whole number from 0 to";
    // 99990 with 20 entries ends at 100009, so the last index is checked and not just the two
    // numbers given. Cut to 32 bits, 18446744073709551615 would turn into -1 and 4294967296 into
    // 0, which looks valid. The pattern has 5003 characters, and 100000 such names would take
    // about 500 MB.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"count",
         R"({"scenes": [{"series": {"first": 9, "count": 2000000000, "name": "L", "file": "{n}"}}]})",
         bounds},
        {"first",
         R"({"scenes": [{"series": {"first": 2147483647, "count": 5, "name": "L", "file": "{n}"}}]})",
         bounds},
        {"overrun", R"({"scenes": [{"series": {"first": 99990, "count": 20, "name": "L", "file": "{n}"}}]})",
         bounds},
        {"negative", R"({"scenes": [{"index": -1, "name": "S", "file": "s.json"}]})", bounds},
        {"unsigned", R"({"scenes": [{"index": 18446744073709551615, "name": "S", "file": "s.json"}]})",
         bounds},
        {"fraction", R"({"scenes": [{"index": 1.5, "name": "S", "file": "s.json"}]})", bounds},
        {"lane", R"({"scenes": [], "lanes": [{"name": "m", "first": 4294967296, "scenes": []}]})", bounds},
        {"pattern",
         R"({"scenes": [{"series": {"first": 0, "count": 100000, "name": "L", "file": ")" +
             std::string(5000, 'x') + R"({n}"}}]})",
         "longer than 4096"},
    };
    for (auto& [name, text, why] : cases) {
        SCOPED_TRACE(name);
        write("scenes.json", text);
        std::vector<std::string> lines;
        // The sink goes in before the game is made, because the build list is read while the game
        // is constructed and its message would otherwise be missed.
        auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
        HeadlessGame::Options options;
        options.assets = folder;
        HeadlessGame game(options);
        Log::setSink(previous);
        EXPECT_FALSE(game.buildListLoaded());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find((folder / "scenes.json").string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(why), std::string::npos) << lines[0];
    }
}

TEST_F(BadInput, InputScriptsThatAreNoRegularFileOrTooBigAreRefused) {
    fs::create_directories(folder / "folder");
    // kMaxBytes + 1 is the smallest size over the limit. Here the error comes as an exception and
    // not as a log line, so no sink is needed.
    const std::pair<fs::path, const char*> cases[] = {
        {"/dev/zero", "a device"},
        {folder / "folder", "a folder"},
        {sparse("big.txt", InputScript::kMaxBytes + 1), "larger than"},
        {folder / "missing.txt", "No such file"},
    };
    for (auto& [file, why] : cases) {
        SCOPED_TRACE(file);
        try {
            InputScript::load(file);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(why), std::string::npos) << message;
        }
    }
}

}  // namespace

namespace {

// Runs the real binary through a shell and returns the exit code, or -1 if the shell did not end
// normally. The cd happens in that shell, so the test's own working folder stays as it is.
int checkIn(const fs::path& cwd, const std::string& assets) {
    std::string command =
        "cd '" + cwd.string() + "' && " + TINT_BINARY + " --check --assets '" + assets + "' >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(BadInput, CheckTakesARelativeAssetsFolderAndFailsWhenThereIsNothingToCheck) {
    fs::create_symlink(TINT_SOURCE_ASSETS, folder / "game");
    EXPECT_EQ(checkIn(folder, "game"), 0);
    fs::create_directories(folder / "empty");
    EXPECT_EQ(checkIn(folder, "empty"), 1);
    // The list stands for 0.json to 2.json, and none of them exists. The templates are linked in,
    // so this folder has something in it but no scene to check.
    write("none/scenes.json",
          R"({"scenes": [{"series": {"first": 0, "count": 3, "name": "S", "file": "{n}.json"}}]})");
    fs::create_symlink(fs::path(TINT_SOURCE_ASSETS) / "templates", folder / "none" / "templates");
    EXPECT_EQ(checkIn(folder, "none"), 1);
    write("broken/scenes.json", R"({"scenes": 5})");
    EXPECT_EQ(checkIn(folder, "broken"), 1);
}

// The game's own data with sprites taken away: every scene still loads and plays, each missing
// sprite is told once by name, and --check fails on them.
TEST_F(BadInput, MissingSpritesNeverStopTheGame) {
    // A mirror of the real assets made of links. Only sprites is a real folder, so two pictures
    // can be left out without touching the source.
    fs::path game = folder / "game";
    fs::create_directories(game / "sprites");
    for (auto& entry : fs::directory_iterator(TINT_SOURCE_ASSETS))
        if (entry.path().filename() != "sprites") fs::create_symlink(entry.path(), game / entry.path().filename());
    for (auto& entry : fs::directory_iterator(fs::path(TINT_SOURCE_ASSETS) / "sprites"))
        if (entry.path().filename() != "skin_0.svg" && entry.path().filename() != "key.svg")
            fs::create_symlink(entry.path(), game / "sprites" / entry.path().filename());
    HeadlessGame::Options options;
    options.assets = game;
    std::vector<std::string> lines;
    auto previous = Log::setSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    {
        // The inner block ends the game before the sink is put back, so the messages of its whole
        // life are collected.
        HeadlessGame headless(options);
        EXPECT_TRUE(headless.loadScene(0));
        EXPECT_TRUE(headless.loadSceneFile(game / "levels/classic/004.level"));
        EXPECT_TRUE(headless.loadSceneFile(game / "levels/classic/005.level"));
        headless.run(10);
        EXPECT_NE(headless.world().firstTagged("Key"), nullptr);
    }
    Log::setSink(previous);
    for (const char* name : {"'skin_0'", "'key'"}) {
        // Exactly one line for each name, however many of the loaded scenes ask for the sprite.
        auto told = std::count_if(lines.begin(), lines.end(),
                                  [&](const std::string& l) { return l.find(name) != std::string::npos; });
        EXPECT_EQ(told, 1) << name;
    }
    for (auto& l : lines) EXPECT_NE(l.find("placeholder"), std::string::npos) << l;
    EXPECT_EQ(checkIn(folder, "game"), 1);
}

TEST_F(BadInput, ADumpOfNamesThatAreNotUtf8IsStillWritten) {
    // The literal is split after \xff because c and d are hex digits and would be taken into the
    // escape.
    fs::path level = write("classic/utf.level",
                           "[grid]\nk\n[legend]\nk = key name=ab\xff"
                           "cd\n");
    fs::path dump = folder / "dump.json";
    std::string command = std::string(TINT_BINARY) + " --headless --frames 1 --scene-file '" +
                          level.string() + "' --dump '" + dump.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dump);
    // Parsing without exceptions yields a discarded value on failure. The parser rejects bytes
    // that are not UTF-8, so a dump that copied the 0xff of the name as it is would be discarded.
    nlohmann::json written = nlohmann::json::parse(in, nullptr, false);
    EXPECT_FALSE(written.is_discarded());
    EXPECT_EQ(written["frames"], 1);
}

}  // namespace
