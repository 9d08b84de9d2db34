#pragma once

#include "platform/core/Component.h"

// The game music object's own component. The object lives through every scene load; a copy that a
// reload of the first scene brings along removes itself.
class Music : public tint::Component {
  public:
    static inline int play = 0;
    static inline int firster = 0;

    void onCreate() override;
};
