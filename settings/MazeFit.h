#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tint {
class Camera;
}

// Fits a level's camera to the window: the maze as large as it can be while the joystick (bottom
// left) and the top HUD (caption, pause button, clock, hearts) stay clear of it. The maze goes right
// of the joystick or above it, whichever leaves it larger; the camera is moved and sized so the maze
// fills that area. Runs on creation (so the screen edges measured by others are right) and again
// whenever the window changes size.
class MazeFit : public tint::Component {
  public:
    // The playfield assumed when the scene has no solid walls to measure.
    float mazeWidth = 19.2f;
    float mazeHeight = 10.2f;
    float margin = 12;  // reference pixels between the HUD and the maze
    tint::Ref<tint::SceneObject> joystick;
    std::vector<tint::Ref<tint::SceneObject>> topHud;
    // Pieces along the bottom besides the joystick (a dialogue strip), kept clear even while hidden.
    std::vector<tint::Ref<tint::SceneObject>> bottomHud;

    void onCreate() override;
    void onFrame() override;

    struct Area {
        float x0, y0, x1, y1;
    };
    struct Fit {
        float pixelsPerUnit = 0;
        tint::Vec2 centre{};  // the maze's centre on the screen, pixels from the bottom-left
    };
    // The best fit for a screen, the joystick's box, the top HUD's lowest edge and the bottom HUD's
    // highest: the largest maze, centred on the screen as far as the joystick lets it be.
    static Fit choose(tint::Vec2 screen, const Area& joystick, float topEdge, float bottomEdge, float margin,
                      float mazeWidth, float mazeHeight);

  private:
    struct Bounds {
        float x0, y0, x1, y1;
    };
    void fit();
    Bounds mazeBounds() const;
    void coverBackgrounds();

    tint::Vec2 fittedFor{};
    tint::Vec3 fittedStick{};
};
