#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Shows the developer's controls (the level-number buttons) only in a run started with --dev:
// they move progress without any bound.
class DevPanel : public tint::Component {
  public:
    tint::Ref<tint::SceneObject> panel;

    void onCreate() override;
};
