#include "platform/core/RoutineFrames.h"

#include <new>

// Under the address checker every frame is its own heap block, so a frame used after its
// routine ended is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define TINT_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TINT_FRAMES_FROM_HEAP 1
#endif
#endif
#ifndef TINT_FRAMES_FROM_HEAP
#define TINT_FRAMES_FROM_HEAP 0
#endif

namespace tint {

namespace {
struct FreeFrame {
    FreeFrame* next;
};

// Plain data with no destructor: frames given back during static destruction still find it.
struct Store {
    FreeFrame* free[RoutineFrames::kLargest / RoutineFrames::kGrain + 1];
    char* carve;  // the unused rest of the newest block
    std::size_t left;
};
thread_local Store store;

std::size_t classOf(std::size_t size) {
    return (size + RoutineFrames::kGrain - 1) / RoutineFrames::kGrain;
}

void newBlock() {
    store.carve = static_cast<char*>(::operator new(RoutineFrames::kBlockBytes));
    store.left = RoutineFrames::kBlockBytes;
}
}  // namespace

void RoutineFrames::prepare() {
    if (!TINT_FRAMES_FROM_HEAP && !store.carve) newBlock();
}

void* RoutineFrames::take(std::size_t size) {
    if (TINT_FRAMES_FROM_HEAP || size > kLargest) return ::operator new(size);
    std::size_t c = classOf(size);
    if (FreeFrame* f = store.free[c]) {
        store.free[c] = f->next;
        return f;
    }
    std::size_t bytes = c * kGrain;
    if (store.left < bytes) newBlock();  // the rest of the old block stays unused
    void* frame = store.carve;
    store.carve += bytes;
    store.left -= bytes;
    return frame;
}

void RoutineFrames::give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (TINT_FRAMES_FROM_HEAP || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    std::size_t c = classOf(size);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = store.free[c];
    store.free[c] = f;
}

}  // namespace tint
