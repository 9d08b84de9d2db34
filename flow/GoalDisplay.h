#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The level's goal in a corner, kept up to date: locks still closed on the exit (then the open
// exit, or the pink monster where one must be beaten), or the candies, doors, minions or clones
// still to go.
class GoalDisplay : public tint::Component {
  public:
    tint::Ref<tint::Image> icon;
    tint::Ref<tint::Text> count;
    tint::SpriteRef keyIcon;
    tint::SpriteRef exitIcon;
    tint::SpriteRef monsterIcon;
    tint::SpriteRef sweetIcon;
    tint::SpriteRef doorIcon;
    tint::SpriteRef minionIcon;
    tint::SpriteRef cloneIcon;

    void onFrame() override;

  private:
    void show(const tint::SpriteRef& sprite, const std::string& text);
    void showExitGoal();
    bool exitThere();
    const std::string& left(int n);

    tint::Ref<tint::SceneObject> exitSeen_;
    int leftCount_ = 0;
    std::string leftText_;
};
