// Interposes the C allocator: every library of the process calls these, so the count sees heap
// calls that a counting operator new would miss (Box2D, SDL, the C library).
#include "bench/HeapCalls.h"

#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}

namespace bench {
std::atomic<long> allocations{0};
}

namespace {
inline void count() {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    count();
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    count();
    return __libc_realloc(p, size);
}
void free(void* p) {
    if (p) count();
    __libc_free(p);
}
}
