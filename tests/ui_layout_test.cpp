/*
 * Loads a fixture scene and checks where its canvas elements land for a landscape and a portrait
 * screen. Each test gets its own loaded game, run for one frame before anything is read. The
 * helpers set the world's screen size and hand the same size to UiLayout, so both agree on the
 * shape. The row test reads positions straight from the rects instead, so it needs a frame step
 * after a change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"
#include "platform/view/ScreenSize.h"

using namespace tint;

// A tall screen lays a canvas with a portrait reference out on that reference, with each element's
// portrait place where it has one; a row keeps its shown items centred.
namespace {
class PortraitLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.loadSceneFile(std::filesystem::path(TINT_FIXTURES) / "ui_portrait.json"));
        game.run(1);
    }
    // The path must name an object that has a box, since both results are dereferenced unchecked.
    UiBox box(const char* path, int w, int h) {
        game.world().service<ScreenSize>()->set(w, h);
        return *UiLayout::boxOf(*game.world().findByPath(path), {float(w), float(h)});
    }
    // Matches on the object's name alone, so it must be unique among the canvas's elements.
    bool laidOut(const char* name, int w, int h) {
        game.world().service<ScreenSize>()->set(w, h);
        Canvas* canvas = game.world().findByPath("Canvas")->find<Canvas>();
        for (auto& e : UiLayout::elements(*canvas, {float(w), float(h)}))
            if (e.object->name() == name) return true;
        return false;
    }
    HeadlessGame game{HeadlessGame::Options{}};
};
}  // namespace

TEST_F(PortraitLayout, ATallScreenUsesThePortraitReferenceAndPlaces) {
    struct Case {
        int w, h;
        float x, y, width;
    };
    // 1920x1080 at scale 1; 720x1280 on the 1080x1920 reference at 2/3.
    const Case cases[] = {{1920, 1080, 960 + 600 - 100, 540 - 50, 200},
                          {720, 1280, 360 - 400 / 3.f, 640 + 700 * 2 / 3.f - 100 / 3.f, 400 * 2 / 3.f}};
    // In portrait the 400 wide box shrinks to 266.67 and its left edge is 360 - 133.33 = 226.67.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        UiBox b = box("Canvas/Box", c.w, c.h);
        EXPECT_NEAR(b.x, c.x, 0.01);
        EXPECT_NEAR(b.y, c.y, 0.01);
        EXPECT_NEAR(b.w, c.width, 0.01);
    }
    EXPECT_NEAR(box("Canvas/Grown/Inner", 720, 1280).w, 50 * 2 * 2 / 3.f, 0.01);  // the children grow too
    EXPECT_NEAR(box("Canvas/Grown/Inner", 1920, 1080).w, 50, 0.01);
    EXPECT_TRUE(laidOut("Wide", 1920, 1080));
    EXPECT_FALSE(laidOut("Wide", 720, 1280));
}

TEST_F(PortraitLayout, ARowKeepsItsShownItemsCentred) {
    auto x = [&](const char* path) { return game.world().findByPath(path)->find<UiRect>()->position.x; };
    // B starts hidden, so two items 200 apart sit evenly about 0; showing B makes three, at -200,
    // 0 and 200.
    EXPECT_FLOAT_EQ(x("Canvas/Row/A"), -100);
    EXPECT_FLOAT_EQ(x("Canvas/Row/C"), 100);
    game.world().findByPath("Canvas/Row/B")->setActive(true);
    game.run(1);
    EXPECT_FLOAT_EQ(x("Canvas/Row/A"), -200);
    EXPECT_FLOAT_EQ(x("Canvas/Row/B"), 0);
    EXPECT_FLOAT_EQ(x("Canvas/Row/C"), 200);
}
