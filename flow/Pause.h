#pragma once

#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"

// Makes its object's sprite fully opaque when the scene starts.
class Pause : public tint::Component {
  public:
    void onFirstFrame() override;
    void ChangeAlpha(tint::SpriteRenderer& mat, float AlphaVal);

  private:
    int alpha = 1;
};
