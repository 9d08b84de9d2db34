/*
 * Checks how screen pixels, world units and canvas boxes relate as the screen changes shape. The
 * camera tests build a fresh game with one camera, set the screen size, and convert points both
 * ways between pixels and world. The anchor tests put ScreenAnchors on that same camera object and
 * compare its points with the edges of the view. The last test leaves the camera out and follows
 * one corner element through UiLayout. Pixel coordinates here start at the bottom left, with y
 * going up.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessGame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"
#include "platform/view/ScreenAnchors.h"
#include "platform/view/ScreenSize.h"

using namespace tint;

namespace {

void expectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The game owns the camera object, so the camera pointer is good only as long as this struct
// lives.
struct CameraScene {
    HeadlessGame game{{}};
    Camera* camera = nullptr;
    explicit CameraScene(Vec3 at = {0, 0, -10}) {
        SceneObject& o = game.world().createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(at);
        camera = &o.add<Camera>();
    }
};

TEST(Camera, ScreenPointsMapOntoTheTenPointEightUnitView) {
    CameraScene s;
    EXPECT_EQ(s.camera->pixelWidth(), 1920);
    EXPECT_EQ(s.camera->pixelHeight(), 1080);
    EXPECT_FLOAT_EQ(s.camera->viewWidth(), 19.2f);
    // The z of a screen point is its distance in front of the camera: from z -10, a distance of 10
    // lands on world z 0, and a distance of 0 stays at -10.
    expectNear(s.camera->screenToWorld({0, 0, 10}), {-9.6f, -5.4f, 0});
    expectNear(s.camera->screenToWorld({1920, 1080, 0}), {9.6f, 5.4f, -10});
    expectNear(s.camera->screenToWorld({960, 540, 10}), {0, 0, 0});
    // At 100 pixels per unit, 4.8 right of the centre is 960 + 480 = 1440, and 2.7 below it is 540
    // - 270 = 270.
    Vec2 back = s.camera->worldToScreen({4.8f, -2.7f, 0});
    EXPECT_NEAR(back.x, 1440, 1e-3f);
    EXPECT_NEAR(back.y, 270, 1e-3f);
}

namespace {
struct ViewCase {
    int w, h;
    float minimumWidth;
    float viewWidth, viewHeight;
};
}  // namespace

// Wider than 16:9 the height stays and the sides grow; narrower, the width stays and the height grows.
TEST(Camera, TheViewFollowsTheScreenShapeAndTheCamera) {
    // At 800x600 the height of 10.8 would show only 14.4 units across, so the width is held at
    // 19.2 and the height becomes 19.2 * 600 / 800 = 14.4. The last two rows differ only in the
    // minimum width: with 0 the square screen keeps its height of 10.8.
    const ViewCase cases[] = {
        {2560, 1080, 19.2f, 10.8f * 2560 / 1080, 10.8f},
        {1280, 720, 19.2f, 19.2f, 10.8f},
        {800, 600, 19.2f, 19.2f, 14.4f},
        {600, 1000, 19.2f, 19.2f, 32.f},
        {1080, 1080, 19.2f, 19.2f, 19.2f},
        {1080, 1080, 0, 10.8f, 10.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " minimum " << c.minimumWidth);
        // An off-centre camera shows that conversions add its position instead of assuming the
        // origin.
        CameraScene s({1, 2, -10});
        s.camera->minimumWidth = c.minimumWidth;
        s.game.world().service<ScreenSize>()->set(c.w, c.h);
        EXPECT_FLOAT_EQ(s.camera->viewWidth(), c.viewWidth);
        EXPECT_FLOAT_EQ(s.camera->viewHeight(), c.viewHeight);
        expectNear(s.camera->screenToWorld({0, 0, 10}), {1 - c.viewWidth / 2, 2 - c.viewHeight / 2, 0});
        // A quarter of the view right of the centre is three quarters across the screen, whatever
        // its shape.
        Vec2 back = s.camera->worldToScreen({1 + c.viewWidth / 4, 2, 0});
        EXPECT_NEAR(back.x, c.w * 0.75f, 1e-2f);
        EXPECT_NEAR(back.y, c.h * 0.5f, 1e-2f);
        auto& anchors = s.camera->object().add<ScreenAnchors>();
        expectNear(anchors.points()[8], {1 + c.viewWidth / 2, 2 + c.viewHeight / 2, 0});
        EXPECT_EQ(Camera::main(s.game.world()), s.camera);
    }
}

TEST(ScreenAnchors, NinePointsOfTheVisibleArea) {
    CameraScene s;
    // There is no instance until a component is added, and disabling it below takes it away again.
    EXPECT_EQ(ScreenAnchors::instance(s.game.world()), nullptr);
    auto& anchors = s.camera->object().add<ScreenAnchors>();
    ASSERT_EQ(ScreenAnchors::instance(s.game.world()), &anchors);
    // The order is left to right within a row, rows from the bottom up, so index 4 is the centre
    // and 8 the top right.
    const Vec3 want[9] = {{-9.6f, -5.4f, 0}, {0, -5.4f, 0},    {9.6f, -5.4f, 0}, {-9.6f, 0, 0},  {0, 0, 0},
                          {9.6f, 0, 0},      {-9.6f, 5.4f, 0}, {0, 5.4f, 0},     {9.6f, 5.4f, 0}};
    auto points = anchors.points();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        expectNear(points[i], want[i]);
    }
    anchors.setEnabled(false);
    EXPECT_EQ(ScreenAnchors::instance(s.game.world()), nullptr);
}

TEST(UiLayout, AnchorsFollowTheRealScreenAndTheScaleFitsTheReference) {
    HeadlessGame game({});
    game.world().service<ScreenSize>()->set(2400, 1080);  // wider than 16:9: scale stays 1
    SceneObject& root = game.world().createObject("Canvas");
    root.add<Canvas>();
    SceneObject& corner = game.world().createObject("Corner", &root);
    auto& rect = corner.add<UiRect>();
    rect.anchor = {1, 1};
    rect.pivot = {1, 1};
    rect.position = {-10, -10};
    rect.size = {100, 50};
    auto box = UiLayout::boxOf(corner, UiLayout::screenOf(game.world()));
    ASSERT_TRUE(box);
    // The right edge is 2400 - 10 = 2390, less the width of 100; the bottom is 1080 - 10 - 50 =
    // 1020.
    EXPECT_FLOAT_EQ(box->x, 2290);
    EXPECT_FLOAT_EQ(box->y, 1020);
    EXPECT_FLOAT_EQ(box->w, 100);
    game.world().service<ScreenSize>()->set(960, 1080);  // narrow: half scale
    // The screen must be read again after each resize. 960 / 1920 halves the margin to 5 and the
    // box to 50 by 25.
    box = UiLayout::boxOf(corner, UiLayout::screenOf(game.world()));
    EXPECT_FLOAT_EQ(box->x, 960 - 5 - 50);
    EXPECT_FLOAT_EQ(box->h, 25);
    corner.transform().setOwnScale({2, 2, 1});  // an object's scale grows it about its pivot
    box = UiLayout::boxOf(corner, UiLayout::screenOf(game.world()));
    EXPECT_FLOAT_EQ(box->w, 100);
    // The pivot is the top right corner, so that edge stays at 955 while the width doubles
    // leftwards.
    EXPECT_FLOAT_EQ(box->x + box->w, 955);
}

}  // namespace
