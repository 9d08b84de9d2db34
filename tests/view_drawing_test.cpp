#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/HeadlessGame.h"
#include "platform/prefs/PrefStore.h"
#include "platform/sdl/OffscreenDrawing.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"
#include "platform/view/ScreenSize.h"
#include "platform/view/SpriteDisplay.h"
#include "tests/ui_probe.h"

using namespace tint;

namespace {

namespace fs = std::filesystem;

// Draws into a 192x108 software surface (10 pixels per world unit) with a white square sprite,
// so the colours seen are the tints alone.
class DrawingTest : public ::testing::Test {
  protected:
    static constexpr int kW = 192, kH = 108;

    void SetUp() override {
        // ctest runs each test in its own process, side by side: one folder each.
        assets =
            fs::temp_directory_path() / ("tint_drawing_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(assets / "sprites");
        ASSERT_TRUE(writeSolidPng(assets / "sprites" / "white.png", 16, 16, 0xffffffff));
        target = std::make_unique<OffscreenDrawing>(kW, kH);
        ASSERT_TRUE(target->ready()) << target->error();
        HeadlessGame::Options options;
        options.assets = assets;
        game = std::make_unique<HeadlessGame>(options);
        World& world = game->world();
        world.service<ScreenSize>()->set(kW, kH);
        target->drawWorldHere(world);
        SceneObject& cam = world.createObject("Camera");
        cam.setTag("MainCamera");
        cam.add<Camera>().background = {0, 0, 0, 1};
    }
    void TearDown() override {
        game.reset();
        target.reset();
        fs::remove_all(assets);
    }
    // Whether the square at the centre shows the placeholder's magenta anywhere.
    bool showsPlaceholder() {
        at(96, 54);  // draws a frame
        for (int y = 50; y < 58; ++y)
            for (int x = 92; x < 100; ++x)
                if ((target->pixel(x, y) & 0xffffff) == 0xff00ffu) return true;
        return false;
    }
    SpriteDisplay& square(const char* name, Vec3 at, Color color, int order = 0) {
        SceneObject& o = game->world().createObject(name);
        o.transform().setPosition(at);
        auto& r = o.add<SpriteDisplay>();
        r.sprite = {"white"};
        r.color = color;
        r.order = order;
        return r;
    }
    // The colour drawn at a pixel (x right, y down), as 0xRRGGBB.
    std::uint32_t at(int x, int y) {
        game->run(1);
        return target->pixel(x, y) & 0xffffff;
    }

    fs::path assets;
    std::unique_ptr<OffscreenDrawing> target;
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(DrawingTest, HigherOrderDrawsOnTopThenLaterObjects) {
    auto& red = square("Red", {}, {1, 0, 0, 1}, 1);
    auto& blue = square("Blue", {}, {0, 0, 1, 1}, 0);
    EXPECT_EQ(at(96, 54), 0xff0000u);
    red.order = 0;  // equal order: the later object is on top
    EXPECT_EQ(at(96, 54), 0x0000ffu);
    blue.setEnabled(false);
    EXPECT_EQ(at(96, 54), 0xff0000u);
}

TEST_F(DrawingTest, AnSvgSpriteDraws) {
    std::ofstream(assets / "sprites" / "block.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><rect width="16" height="16" fill="#ffffff"/></svg>)";
    auto& block = square("Block", {}, {0, 1, 0, 1});
    block.sprite = {"block"};
    EXPECT_EQ(at(96, 54), 0x00ff00u);
}

// A merged run of walls: the picture repeats once per square instead of stretching over the run.
TEST_F(DrawingTest, ATiledSpriteRepeatsAlongItsStretchInsteadOfWidening) {
    std::ofstream(assets / "sprites" / "halves.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><rect width="8" height="16" fill="#ff0000"/><rect x="8" width="8" height="16" fill="#0000ff"/></svg>)";
    auto& run = square("Run", {}, {1, 1, 1, 1});
    run.sprite = {"halves"};
    run.transform().setOwnScale({3, 1, 1});  // x -1.5 .. 1.5: pixels 81 .. 111
    EXPECT_EQ(at(88, 54), 0xff0000u);          // stretched: the red half covers the left half of the run
    run.tiled = true;
    EXPECT_EQ(at(84, 54), 0xff0000u);  // first square, its red half
    EXPECT_EQ(at(89, 54), 0x0000ffu);  // first square, its blue half
    EXPECT_EQ(at(93, 54), 0xff0000u);  // second square starts red again
    EXPECT_EQ(at(109, 54), 0x0000ffu);
}

TEST_F(DrawingTest, TheCameraMapsWorldUnitsToPixels) {
    square("Right", {4.8f, 2.7f, 0}, {0, 1, 0, 1});
    EXPECT_EQ(at(144, 27), 0x00ff00u);
    EXPECT_EQ(at(96, 54), 0x000000u);
    game->world().findByName("Camera")->transform().setPosition({4.8f, 2.7f, -10});
    EXPECT_EQ(at(96, 54), 0x00ff00u);
}

TEST_F(DrawingTest, TintIsColourTimesMaterialWithAlpha) {
    auto& r = square("Tinted", {}, {1, 1, 0, 1});
    r.materialColor = {0, 1, 1, 1};
    EXPECT_EQ(at(96, 54), 0x00ff00u);
    r.materialColor = {1, 1, 1, 0.5f};
    std::uint32_t half = at(96, 54);
    EXPECT_NEAR(static_cast<int>(half >> 16), 128, 3);
    EXPECT_EQ(half & 0xff, 0u);
}

// A missing sprite is drawn as the placeholder (magenta and black squares) and named once.
TEST_F(DrawingTest, AMissingSpriteIsReportedOnceAndDrawnAsAPlaceholder) {
    LogCapture log;
    auto& r = square("Ghost", {}, {1, 1, 1, 1});
    r.sprite = {"no_such_sprite"};
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_TRUE(showsPlaceholder());
    int reports = 0;
    for (auto& line : log.lines) reports += line.find("no_such_sprite") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// Broken files are named once and drawn as the placeholder; one that nanosvg takes as an empty
// picture draws nothing, silently.
TEST_F(DrawingTest, BrokenSpriteFilesAreDrawnAsAPlaceholderAndNameTheFile) {
    const std::pair<const char*, const char*> files[] = {
        {"empty.svg", ""},
        {"garbage.svg", "\x89not an svg at all\x01\x02"},
        {"unclosed.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='"},
        {"huge.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='1e30' height='1e30'><rect width='1' "
         "height='1'/></svg>"},
        {"broken.png", "\x89PNG\r\n\x1a\n truncated"},
    };
    for (auto& [file, content] : files) {
        SCOPED_TRACE(file);
        std::ofstream(assets / "sprites" / file, std::ios::binary) << content;
        LogCapture log;
        auto& r = square(file, {}, {1, 1, 1, 1});
        r.sprite = {fs::path(file).stem().string()};
        bool placeholder = showsPlaceholder();
        EXPECT_EQ(showsPlaceholder(), placeholder);
        ASSERT_LE(log.lines.size(), 1u);  // once, however often it is drawn
        EXPECT_EQ(log.lines.size() == 1, placeholder);
        if (!placeholder) {
            EXPECT_EQ(at(96, 54), 0x000000u);
        }
        for (auto& line : log.lines) EXPECT_NE(line.find(file), std::string::npos) << line;
        if (std::string(file) != "huge.svg") {
            EXPECT_TRUE(placeholder);
        }
        r.setEnabled(false);
    }
}

// Settled sprites draw from copies at their drawn size, and a full-screen one saves the clear:
// each frame must still show only what is there now.
TEST_F(DrawingTest, SettledSpritesAndAFullScreenCoverDrawWhatIsThereNow) {
    auto& cover = square("Cover", {}, {0, 1, 0, 1});
    cover.transform().setOwnScale({30, 30, 1});
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(at(1, 1), 0x00ff00u) << frame;
    cover.transform().setPosition({12, 0, 0});  // now it covers the right half only
    EXPECT_EQ(at(1, 1), 0x000000u);
    EXPECT_EQ(at(190, 54), 0x00ff00u);
    cover.transform().setPosition({});
    cover.color = {0, 1, 0, 0.5f};  // see-through: the background shows, not the last frame
    game->world().findByName("Camera")->find<Camera>()->background = {1, 0, 0, 1};
    for (int frame = 0; frame < 3; ++frame) {
        std::uint32_t mixed = at(1, 1);
        EXPECT_NEAR(static_cast<int>(mixed >> 16), 128, 3) << frame;
        EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xff), 128, 3) << frame;
    }
    auto& small = square("Small", {}, {0, 0, 1, 1}, 1);
    small.flipX = true;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(at(96, 54), 0x0000ffu) << frame;
        EXPECT_NE(at(85, 54), 0x0000ffu) << frame;  // ten pixels a side
    }
}

TEST_F(DrawingTest, ImagesFillFromTheLeftOverTheWorld) {
    square("Under", {}, {0, 0, 1, 1});
    SceneObject& canvas = game->world().createObject("Canvas");
    canvas.add<Canvas>();
    SceneObject& bar = game->world().createObject("Bar", &canvas);
    bar.add<UiRect>().size = {1920, 1080};  // the whole screen at a tenth scale
    auto& image = bar.add<Image>();
    image.color = {1, 0, 1, 1};
    image.fill = Image::Fill::Horizontal;
    image.filled = 0.5f;
    EXPECT_EQ(at(40, 54), 0xff00ffu);
    EXPECT_EQ(at(150, 54), 0x000000u);
    EXPECT_EQ(at(99, 54), 0x0000ffu);  // the world shows where the image is not filled
}

}  // namespace

// The keyboard focus is drawn as a bright frame round the focused button of the shipped start
// menu, and only once a key has shown it.
TEST(FocusDrawing, TheFocusedButtonHasABrightFrame) {
    OffscreenDrawing target(480, 270);
    ASSERT_TRUE(target.ready()) << target.error();
    HeadlessGame game{HeadlessGame::Options{}};
    game.prefs().setInt("first", 1);
    game.world().service<ScreenSize>()->set(480, 270);
    target.drawWorldHere(game.world());
    ASSERT_TRUE(game.loadScene(0));
    game.run(80);  // past the start menu's touch block
    // The play button: 240 reference pixels (60 here) centred 80 above the middle.
    const int left = 240 - 30, y = 135 - 20;
    auto isFrame = [&] { return target.pixel(left - 2, y) == 0xffffdb33u; };
    EXPECT_FALSE(isFrame());
    game.world().input().pressKey(Key::MoveDown);
    game.run(2);
    EXPECT_TRUE(isFrame()) << std::hex << target.pixel(left - 2, y);
}
