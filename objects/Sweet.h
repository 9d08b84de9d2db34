#pragma once

#include <vector>

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Looks;
class Shape;
class SpriteDisplay;
}  // namespace tint

// A candy with one of seven looks; the player's contact reads WhatSkin for the matching effect.
class Sweet : public tint::Component {
  public:
    tint::Ref<tint::SpriteDisplay> spriteRenderer;
    std::vector<tint::SpriteRef> sweetSkins;
    int WhatSkin = 0;
    tint::Ref<tint::Looks> anim;
    tint::Ref<tint::Shape> box;

    void onCreate() override;
    void onFirstFrame() override;
    void onMeetStart(tint::SceneObject& other) override;
    tint::Routine Destroy();
};
