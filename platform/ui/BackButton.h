#pragma once

#include "platform/core/Component.h"

namespace tint {

// Marks the button that Escape, the back key and a gamepad's B press: the screen's way back.
// When several can be reached, the topmost one is pressed (an open panel's close before the
// screen's home button).
class BackButton : public Component {};

}  // namespace tint
