#pragma once

#include "platform/core/Component.h"

namespace tint {

// A screen-space layer of UI drawn over the world; children with a UiRect are its elements.
// Higher `order` draws on top and takes touches first.
class Canvas : public Component {
  public:
    int order = 0;
    float referenceWidth = 1920, referenceHeight = 1080;
    // The reference on a screen taller than wide; 0 keeps the landscape one there too.
    float portraitWidth = 0, portraitHeight = 0;
};

}  // namespace tint
