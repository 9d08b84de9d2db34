#pragma once

#include <atomic>

namespace bench {
// Every malloc, calloc, realloc and free of the whole process (ours, SDL's, Box2D's, the C++
// library's), counted by interposing the C allocator.
extern std::atomic<long> allocations;

// While on, each counted call also records its call stack (when TINT_HEAP_WHERE is set), so
// printHeapSites() can say where the calls of the frames that should make none come from.
void recordHeapSites(bool on);
void printHeapSites();

// Records for its lifetime, then prints what it recorded.
struct HeapSiteRecording {
    HeapSiteRecording() { recordHeapSites(true); }
    ~HeapSiteRecording() {
        recordHeapSites(false);
        printHeapSites();
    }
    HeapSiteRecording(const HeapSiteRecording&) = delete;
    HeapSiteRecording& operator=(const HeapSiteRecording&) = delete;
};
}  // namespace bench
