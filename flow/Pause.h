#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Makes its object's picture fully opaque when it first shows: the material colour of a sprite, or the
// colour of a UI image (a UI image has no material of its own).
class Pause : public tint::Component {
  public:
    void onFirstFrame() override;
    // Replaces the alpha of a material colour, keeping its hue.
    static void ChangeAlpha(tint::Color& mat, float AlphaVal);

  private:
    int alpha = 1;
};
