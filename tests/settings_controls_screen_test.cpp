/*
 * Checks the joystick size, menu, anchoring and layout behaviour by building a game, loading a
 * scene, running a counted number of frames and reading back transforms, stored values and the
 * scene asked for. Tests open a scene by its index, or a bare scene of one camera to which they
 * add the objects under test. Order matters: stored values are written before the game that reads
 * them is made, and the screen size is set before the frame that lays things out. Levels and Music
 * hold static state, which belongs to no single game object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "flow/Levels.h"
#include "flow/XYJ.h"
#include "flow_game.h"
#include "monsters_world.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiLayout.h"
#include "platform/view/Camera.h"
#include "platform/view/DisplayMode.h"
#include "platform/view/ScreenAnchors.h"
#include "platform/view/ScreenSize.h"
#include "platform/view/SpriteDisplay.h"
#include "settings/Anchour.h"
#include "settings/Music.h"
#include "settings/Scale.h"
#include "settings/otskokMenu.h"
#include "settings/wrap.h"

using monsters_test::add;
using monsters_test::object;

namespace {

class Controls : public FlowGame {
  protected:
    // Runs one frame after loading, so that what components do on their first frame has happened
    // before a test looks. A failed ASSERT leaves only this helper, not the calling test, which
    // goes on with its own checks.
    void open(int index) {
        ASSERT_TRUE(load(index));
        frames(1);
    }
    tint::Vec3 scaleAt(const std::string& path) { return find(path)->transform().ownScale(); }
    // A scene of one camera, and no anchor provider unless asked for.
    void bareScene(bool anchors, const std::string& camera = R"({"type": "Camera"})") {
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before loadSceneFile reads it below.
        std::ofstream(folder / "bare.json") << R"({"objects": [{"name": "Cam", "tag": "MainCamera",
            "position": [0, 0, -10], "components": [)" +
                                                   camera +
                                                   (anchors ? R"(, {"type": "ScreenAnchors"})" : "") + "]}]}";
        makeGame();
        ASSERT_TRUE(game->loadSceneFile(folder / "bare.json"));
    }
};

// The expected numbers fit size = 0.8 + value / 2: 0.4 gives 1.0, 0.5 gives 1.05 and the full
// slider gives 1.3. Both directions are covered, from slider to stored size and from stored size
// back to slider.
TEST_F(Controls, TheSliderSetsStoresAndStartsFromTheJoystickSize) {
    makeGame();
    open(5);
    EXPECT_FLOAT_EQ(component<tint::Scrollbar>("Canvas/JoystickRow/Slider").value,
                    0.4f);  // the preview's 1.0
    component<tint::Scrollbar>("Canvas/JoystickRow/Slider").setValue(0.5f);
    EXPECT_FLOAT_EQ(scaleAt("Canvas/Preview").x, 1.05f);
    EXPECT_FLOAT_EQ(scaleAt("Canvas/Preview").y, 1.05f);
    EXPECT_FLOAT_EQ(prefs().getFloat("sizeX"), 1.05f);
    EXPECT_FLOAT_EQ(prefs().getFloat("sizeY"), 1.05f);

    // A second game is made after the store is written, so its slider position can only come from
    // the stored size. The size is turned back into a slider value here, hence the small tolerance
    // for rounding.
    game.reset();
    writeStore({{"sizeX", 1.3}, {"sizeY", 1.3}});
    makeGame();
    open(5);
    EXPECT_NEAR(component<tint::Scrollbar>("Canvas/JoystickRow/Slider").value, 1.0f, 1e-5);
    EXPECT_NEAR(scaleAt("Canvas/Preview").x, 1.3f, 1e-5);
}

TEST_F(Controls, LevelsShowTheStoredJoystickSizeOrTheirOwn) {
    addLevel(9);
    makeGame();
    open(9);
    EXPECT_EQ(scaleAt("Canvas/Joystick"), (tint::Vec3{1, 1, 1}));
    game.reset();
    // Different values for the two axes show that each key reaches its own axis; equal ones would
    // hide a swap.
    writeStore({{"sizeX", 1.2}, {"sizeY", 0.9}});
    makeGame();
    open(9);
    EXPECT_FLOAT_EQ(scaleAt("Canvas/Joystick").x, 1.2f);
    EXPECT_FLOAT_EQ(scaleAt("Canvas/Joystick").y, 0.9f);
}

// The first scene of a run ignores touches for 1.2 s of game time; coming back to it does not.
TEST_F(Controls, TheStartMenuBlocksTouchesOncePerRun) {
    writeStore({{"first", 1}, {"reset", 1}});
    makeGame();
    open(0);
    EXPECT_EQ(Music::firster, 1);
    // Returns the scene index asked for after the press; nullopt means that the press had no
    // effect.
    auto pressSettings = [&] {
        component<tint::Button>("Canvas/Settings").press();
        return requestedIndex();
    };
    EXPECT_EQ(pressSettings(), std::nullopt);
    frames(66);  // 1.1 s
    EXPECT_EQ(pressSettings(), std::nullopt);
    // At 60 frames a second the block of 1.2 s is 72 frames. The frame in open plus 66 makes 67,
    // still blocked; 7 more make 74, just past it.
    frames(7);
    EXPECT_EQ(pressSettings(), 5);
    // Only one frame has run since this load, far less than 1.2 s, so an accepted press proves
    // that the block did not start again.
    open(0);
    EXPECT_EQ(pressSettings(), 5);
}

TEST_F(Controls, TheDeveloperButtonsShowOnlyWithTheFlagAndMoveTheFrontierUnbounded) {
    makeGame();
    open(5);
    EXPECT_FALSE(activeAt("Canvas/Developer"));
    world().service<tint::DisplayMode>()->developer = true;
    // The flag is set on the world's service and must still hold after this load, since the
    // buttons are looked for in the newly opened scene.
    open(5);
    ASSERT_TRUE(activeAt("Canvas/Developer"));
    // Starting from 0 makes one press of Minus go below zero, which a lower bound would stop. Two
    // presses of Plus then lead from -1 to 1.
    Levels::level = 0;
    component<tint::Button>("Canvas/Developer/Minus").press();
    EXPECT_EQ(Levels::level, -1);
    EXPECT_EQ(prefs().getInt("level"), -1);
    component<tint::Button>("Canvas/Developer/Plus").press();
    component<tint::Button>("Canvas/Developer/Plus").press();
    EXPECT_EQ(prefs().getInt("level"), 1);
}

TEST_F(Controls, TheMenuDecorationDriftsAtAWholeSpeedFromMinusFiveToFour) {
    makeGame();
    open(5);
    std::vector<tint::PhysicsBody*> bodies;
    // Many drifters are needed because the speeds are random: if the ten are equally likely, the
    // chance that 300 draws miss one of them is about 2 in 10^13.
    for (int i = 0; i < 300; ++i) {
        auto& o = object(world(), "Drifter");
        bodies.push_back(&o.add<tint::PhysicsBody>());
        o.add<otskokMenu>();
    }
    frames(1);
    std::set<float> speeds;
    for (auto* body : bodies) {
        EXPECT_EQ(body->velocity().y, 0);
        speeds.insert(body->velocity().x);
    }
    // Comparing whole sets catches both a missing speed and an extra one, such as a fraction or 5.
    EXPECT_EQ(speeds, (std::set<float>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
}

TEST_F(Controls, AnAnchorWaitsForItsProviderAndSaysHowLong) {
    bareScene(false);
    auto& pinned = object(world(), "Pinned", {1, 1, 0});
    add<Anchour>(pinned, [](Anchour& a) {
        a.anchorType = AnchorType::TopRight;
        a.anchorOffset = {-1, -0.5f, 0};
    });
    // Capturing starts before the first frame, so a message written during the wait would be
    // counted too.
    LogCapture log;
    // It looks before its first frame and at the end of every frame: at frame 1's start and end, and
    // at the end of frame 2; the provider made in frame 3 is found at the end of that frame.
    frames(2);
    EXPECT_EQ(pinned.transform().position(), (tint::Vec3{1, 1, 0}));
    world().findByName("Cam")->add<tint::ScreenAnchors>();
    frames(1);
    // The view's top right corner is at (9.6, 5.4), and the offset (-1, -0.5) is added to it,
    // which gives (8.6, 4.9).
    EXPECT_FLOAT_EQ(pinned.transform().position().x, 9.6f - 1);
    EXPECT_FLOAT_EQ(pinned.transform().position().y, 5.4f - 0.5f);
    // A single line for the whole wait: the number of frames is in its text, not in repeated
    // messages.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("waited 3 frames"), std::string::npos) << log.lines[0];
}

TEST_F(Controls, SideWallsAreHeldToTheirLimits) {
    bareScene(true);
    struct Case {
        int wall;
        float x, expected;
    };
    // Wall 2 is raised to at least 9.33687, and wall 0 keeps its offset. Wall 1 keeps -9.8 but
    // puts both -9.6 and -8 at -9.520909, so the switch lies between -9.8 and -9.6.
    const Case cases[] = {{1, -9.8f, -9.8f},   {1, -9.6f, -9.520909f}, {1, -8, -9.520909f},
                          {2, 9.2f, 9.33687f}, {2, 9.5f, 9.5f},        {0, 3, 3}};
    std::vector<std::pair<Case, tint::SceneObject*>> walls;
    for (const Case& c : cases) {
        auto& o = object(world(), "Wall");
        add<Anchour>(o, [&](Anchour& a) {
            a.wall = c.wall;
            a.anchorOffset = {c.x, 2, 0};
        });
        walls.emplace_back(c, &o);
    }
    frames(1);
    for (auto& [c, o] : walls) {
        EXPECT_FLOAT_EQ(o->transform().position().x, c.expected) << c.wall << " at " << c.x;
        EXPECT_FLOAT_EQ(o->transform().position().y, 2);
    }
}

TEST_F(Controls, ScaleCoversAViewTwiceAsWideAsHigh) {
    bareScene(true, R"({"type": "Camera", "halfHeight": 3.46, "minimumWidth": 0})");
    // 1384 by 692 is an aspect of 2. With a half height of 3.46 the view is 6.92 high and 13.84
    // wide, so the expected x scale is 13.84 / 12.74, about 1.086, while y stays at 1.
    world().service<tint::ScreenSize>()->set(1384, 692);
    auto& back = object(world(), "Back");
    add<Scale>(back, [&](Scale& s) { s.MainCamera = tint::Camera::main(world()); });
    frames(1);
    EXPECT_NEAR(back.transform().ownScale().x, 2 * 6.92f / 12.74f, 1e-5);
    EXPECT_NEAR(back.transform().ownScale().y, 1, 1e-5);
}

TEST_F(Controls, AWrappingFollowerComesBackOnTheOtherSideAndWalksOn) {
    bareScene(true);
    MovementPath& route = monsters_test::path(world(), {{-9.5f, 0}, {9, 0}, {0, 3}}, PathTypes::loop);
    // Speed 0 keeps the follower from walking, so a change of position in the checks below comes
    // from wrap or from the test itself.
    FollowPath& walker =
        monsters_test::follower(world(), &route, [](FollowPath& f) { f.speed = 0; }, "", {-5, 0, 0});
    frames(1);
    const int before = walker.pointInPath->CurrentIndex();
    add<wrap>(walker.object(), [&](wrap& w) {
        w.followPath = &walker;
        w.t = 1;
    });
    walker.transform().setPosition({-9.7f, 1, 0});  // within 0.2 of the left edge at -9.6
    frames(1);
    EXPECT_FLOAT_EQ(walker.transform().position().x, 9.6f - 0.2f);
    EXPECT_FLOAT_EQ(walker.transform().position().y, 1);
    // The follower now heads for the next of the route's three points; the remainder takes the
    // last point back to the first, as the route is a loop.
    EXPECT_EQ(walker.pointInPath->CurrentIndex(), (before + 1) % 3);
    frames(1);  // 0.2 inside the right edge: no wrap back
    EXPECT_FLOAT_EQ(walker.transform().position().x, 9.6f - 0.2f);
}

// At every window shape the floor covers the view and the maze stays clear of the HUD (joystick, pause
// button, caption; in missions the clock and the hearts) while filling most of what the window allows.
TEST_F(Controls, LevelsFitEveryWindowShape) {
    addLevel(9);
    addMissionStages(1);
    struct Level {
        int index;
        std::vector<const char*> hud;
    };
    const Level levels[] = {
        {9, {"Canvas/Joystick", "Canvas/PauseButton", "Canvas/LevelCaption"}},
        {222,
         {"Canvas/Joystick", "Canvas/PauseButton", "Canvas/LevelCaption", "Canvas/Life1", "Canvas/Life3",
          "Canvas/Clock"}},
    };
    for (const Level& level : levels)
        for (auto [w, h] : {std::pair{1920, 1080}, {1024, 768}, {2520, 1080}, {1080, 1920}}) {
            // A fresh game for each of the eight combinations, so no layout or screen size is
            // carried over from the shape before.
            game.reset();
            makeGame();
            if (level.index == 222) Levels::gamamode = 999;
            // The size is set before the level opens, so the first frame already lays the camera
            // and HUD out for this shape.
            world().service<tint::ScreenSize>()->set(w, h);
            open(level.index);
            const std::string shape =
                std::to_string(level.index) + " at " + std::to_string(w) + "x" + std::to_string(h);
            const tint::Camera* camera = tint::Camera::main(world());
            ASSERT_NE(camera, nullptr) << shape;
            // The two opposite corners of the maze, 19.2 by 10.2 units around the origin, are
            // turned into pixels to give a box comparable with the HUD boxes.
            const tint::Vec2 low = camera->worldToScreen({-9.6f, -5.1f, 0});
            const tint::Vec2 high = camera->worldToScreen({9.6f, 5.1f, 0});
            const tint::UiBox maze{low.x, low.y, high.x - low.x, high.y - low.y};
            EXPECT_GE(maze.x, 0) << shape;
            EXPECT_GE(maze.y, 0) << shape;
            EXPECT_LE(maze.x + maze.w, w + 0.5f) << shape;
            EXPECT_LE(maze.y + maze.h, h + 0.5f) << shape;
            const tint::Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
            for (const char* hud : level.hud) {
                auto box = tint::UiLayout::boxOf(*find(hud), screen);
                ASSERT_TRUE(box) << hud;
                // Two boxes are apart when one ends before the other begins on at least one axis.
                // Edges that just touch count as apart.
                const bool apart = box->x + box->w <= maze.x || maze.x + maze.w <= box->x ||
                                   box->y + box->h <= maze.y || maze.y + maze.h <= box->y;
                EXPECT_TRUE(apart) << hud << " over the maze, level " << shape;
            }
            // Pixels per unit if the maze had the window to itself: at 1920x1080 the smaller of
            // 100 and about 105.9. The maze must reach 70% of that, here 70 pixels per unit or
            // 1344 pixels across.
            const float unitsAlone = std::min(w / 19.2f, h / 10.2f);
            EXPECT_GE(maze.w / 19.2f, 0.7f * unitsAlone) << shape;
            const tint::SceneObject& floor = *find("Main Camera/Background");
            const tint::Vec2 size = floor.find<tint::SpriteDisplay>()->size;
            // The floor is a child of the camera, so its world scale is needed to compare its size
            // with the view in world units.
            const tint::Vec3 scale = floor.transform().worldScale();
            EXPECT_GE(size.x * scale.x, camera->viewWidth() - 1e-3f) << shape;
            EXPECT_GE(size.y * scale.y, camera->viewHeight() - 1e-3f) << shape;
            EXPECT_EQ(floor.transform().position().xy(), camera->transform().position().xy()) << shape;
        }
}

}  // namespace
