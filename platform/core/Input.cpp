/*
 * Ends a frame's input: one-frame edges clear, while position, held state and axes stay.
 */
#include "platform/core/Input.h"

namespace tint {

void Input::endFrame() {
    pointer_.pressed = false;
    pointer_.released = false;
    keys_.fill(false);
}

}  // namespace tint
