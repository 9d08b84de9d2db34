#pragma once

#include "platform/core/Component.h"

// On a lock (and on short-lived effects): removes its own object, called from an animation event.
class ZamokDestroy : public tint::Component {
  public:
    void Destroy();
};
