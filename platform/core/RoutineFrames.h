#pragma once

#include <cstddef>

namespace tint {

// Where routine frames live. A routine started in play (a pickup's sparkle, the character's
// death) takes a frame from a free list kept per size, carved from large blocks, and gives it
// back when it ends: starting and ending routines does not go to the heap once a block exists.
// Per thread, and never handed back to the heap, so a frame may outlive any owner.
class RoutineFrames {
  public:
    static void* take(std::size_t size);
    static void give(void* frame, std::size_t size) noexcept;
    // Makes the first block now, outside play.
    static void prepare();

    static constexpr std::size_t kGrain = 64;
    static constexpr std::size_t kLargest = 4096;  // larger frames come from the heap
    static constexpr std::size_t kBlockBytes = 64 * 1024;
};

}  // namespace tint
