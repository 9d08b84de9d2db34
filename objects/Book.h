#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// A book: taken by the player it removes every book wall of its colour; anything touching it
// makes it vanish.
class Book : public tint::Component {
  public:
    static inline int color = 0;

    int StartColor = 0;
    std::vector<tint::Ref<tint::SceneObject>> stenaBook;

    void onFirstFrame() override;
    void onMeetStart(tint::SceneObject& other) override;
};
