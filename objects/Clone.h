#pragma once

#include <vector>

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Looks;
class SpriteDisplay;
}  // namespace tint

// A clone standing in the maze, showing one of eight looks; the player carries it to a hole.
class Clone : public tint::Component {
  public:
    tint::Ref<tint::Looks> anim;
    std::vector<tint::SpriteRef> cloneSkins;
    int WhatSkin = 0;
    tint::Ref<tint::SpriteDisplay> spriteRenderer;

    void onFirstFrame() override;
    // Picked up: plays the pick-up look and removes the clone.
    void Death();
    tint::Routine destroy();
    bool picked() const { return picked_; }  // picked up, fading out

  private:
    bool picked_ = false;
};
