#pragma once

#include <atomic>

namespace bench {
// Every malloc, calloc, realloc and free of the whole process (ours, SDL's, Box2D's, the C++
// library's), counted by interposing the C allocator.
extern std::atomic<long> allocations;
}  // namespace bench
