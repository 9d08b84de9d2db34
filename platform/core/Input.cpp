/*
 * Resets the frame's edges and keys; pointer positions and held state stay.
 */
#include "platform/core/Input.h"

namespace tint {

void Input::endFrame() {
    for (Pointer& p : pointers_) {
        p.pressed = false;
        p.released = false;
    }
    keys_.fill(false);
}

}  // namespace tint
