// Interposes the C allocator: every library of the process calls these, so the count sees heap
// calls that a counting operator new would miss (Box2D, SDL, the C library).
#include "bench/HeapCalls.h"

#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
constexpr int kDepth = 14;
constexpr int kSites = 4096;

struct Site {
    std::array<void*, kDepth> frames{};
    int depth = 0;
    long calls = 0;
};

// Fixed storage: recording must not allocate itself.
std::array<Site, kSites> sites;
int siteCount = 0;
std::atomic<bool> recording{false};
thread_local bool insideRecord = false;

void record() {
    insideRecord = true;
    Site here;
    here.depth = backtrace(here.frames.data(), kDepth);
    auto same = [&](const Site& s) {
        return s.depth == here.depth &&
               std::equal(s.frames.begin(), s.frames.begin() + s.depth, here.frames.begin());
    };
    auto end = sites.begin() + siteCount;
    auto found = std::find_if(sites.begin(), end, same);
    if (found != end)
        ++found->calls;
    else if (siteCount < kSites)
        here.calls = 1, sites[siteCount++] = here;
    insideRecord = false;
}

inline void count() {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (recording.load(std::memory_order_relaxed) && !insideRecord) record();
}

int printModule(dl_phdr_info* info, std::size_t, void*) {
    std::fprintf(stderr, "module %s at %#lx\n", info->dlpi_name[0] ? info->dlpi_name : "(program)",
                 static_cast<unsigned long>(info->dlpi_addr));
    return 0;
}
}  // namespace

namespace bench {
void recordHeapSites(bool on) {
    static const bool wanted = std::getenv("TINT_HEAP_WHERE") != nullptr;
    if (wanted) {
        if (on && siteCount == 0) {
            void* warm[2];
            insideRecord = true;
            backtrace(warm, 2);  // loads the unwinder outside the counted frames
            insideRecord = false;
        }
        recording = on;
    }
}

// Raw addresses with the modules' load addresses, for addr2line -f -C -e MODULE (address - base).
void printHeapSites() {
    if (siteCount == 0) return;
    recording = false;
    std::sort(sites.begin(), sites.begin() + siteCount,
              [](const Site& a, const Site& b) { return a.calls > b.calls; });
    dl_iterate_phdr(printModule, nullptr);
    for (int i = 0; i < std::min(siteCount, 40); ++i) {
        std::fprintf(stderr, "%ld calls:", sites[i].calls);
        for (int f = 2; f < sites[i].depth; ++f) std::fprintf(stderr, " %p", sites[i].frames[f]);
        std::fprintf(stderr, "\n");
    }
    siteCount = 0;
}
}  // namespace bench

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
