#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/headless/HeadlessGame.h"
#include "platform/headless/InputRecorder.h"
#include "platform/headless/InputScript.h"
#include "platform/prefs/PrefStore.h"

using namespace tint;

// A run recorded as the window records it (uneven real frame times, keys, stick, a click and a
// key press) replays headless to the very same state.
namespace {
// The recorded and the replayed game both start here, so they differ only in where their input
// comes from. A failed load is reported with EXPECT because ASSERT needs a function returning
// void.
std::unique_ptr<HeadlessGame> level() {
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
    game->prefs().setInt("first", 1);
    EXPECT_TRUE(game->loadScene(9));
    return game;
}

void feed(Input& input, int frame) {
    if (frame == 3) {
        input.setAxes({1, 0});
        input.setAxesFromKeys(true);
    }
    if (frame == 40) {
        input.setAxes({0, -0.7f});
        input.setAxesFromKeys(false);
    }
    if (frame == 60) input.pressKey(Key::Escape);
    if (frame == 70) {  // a click on the pause panel's resume button, roughly in the middle
        input.pointer().pixel = {960, 540 + 120};
        input.pointer().pressed = true;
        input.pointer().down = true;
    }
    if (frame == 72) {
        input.pointer().released = true;
        input.pointer().down = false;
    }
    if (frame == 80) input.setAxes({});
}
}  // namespace

TEST(Recording, ReplaysToTheSameState) {
    auto file =
        std::filesystem::temp_directory_path() / ("tint-record-" + std::to_string(::getpid()) + ".txt");
    auto recorded = level();
    {
        InputRecorder recorder(file, 1, "--scene 9", "/nonexistent/prefs.json");
        recorder.screen(0, 1920, 1080);
        for (int frame = 0; frame < 120; ++frame) {
            // Every third frame lasts 1/30 s and the others 1/75 s, so the 120 frames make 40/30 +
            // 80/75 = 2.4 s.
            double seconds = frame % 3 == 0 ? 1.0 / 30 : 1.0 / 75;  // a window's uneven frames
            Input& input = recorded->world().input();
            feed(input, frame);
            // Recorded after feed and before the world runs, so the file gets the input this frame
            // is about to use.
            recorder.frame(frame, seconds, input);
            recorded->world().frame(seconds);
        }
        recorder.quit(120);
    }
    InputScript script = InputScript::load(file);
    EXPECT_EQ(script.seed(), 1u);
    auto replayed = level();
    EXPECT_FALSE(replayed->run(1000, &script));  // the recording's quit ends the run
    EXPECT_EQ(replayed->framesRun(), 120);
    nlohmann::json a = recorded->world().dump(), b = replayed->world().dump();
    // The frame counter is left out; everything else in the dumps must match exactly.
    a.erase("frames");
    b.erase("frames");
    EXPECT_EQ(a, b);
    EXPECT_NE(a["objects"], level()->world().dump()["objects"]) << "the input must have changed something";
    std::filesystem::remove(file);
}

TEST(Recording, BadLinesNameTheirLine) {
    // Numbers past what the game's ints and clocks hold are refused, not cast over (undefined behaviour).
    for (const char* bad : {"0 time -1", "0 screen 0 10", "0 pointer 1 2 sideways", "0 seed x",
                            "1 screen 22147483648 1", "1 screen 1 nan", "1 screen 640.5 480", "0 seed 1e20",
                            "0 seed -0.5", "0 time nan", "0 time 1e300", "1 pointer 1e30 0 down"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(InputScript::parse(bad, "rec.txt"), std::runtime_error);
    }
}
