#pragma once

#include "platform/core/Component.h"

// The switch for colour symbols: every coloured thing that matters to the rules carries a shape
// (green a circle, red a triangle, blue a square), so the colours need not be told apart by hue.
// Off by default; stored under its own key and in force at once when toggled.
class ColourSymbols : public tint::Component {
  public:
    static constexpr const char* kStoreKey = "colourSymbols";
    static inline int on = 0;

    void Toggle();
};
