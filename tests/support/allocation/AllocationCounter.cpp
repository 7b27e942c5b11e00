#include "allocation/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace {
std::atomic<long long> allocations{0};
std::atomic<bool> tracing{false};

// Writes the allocating call's stack to stderr: backtrace and its writer
// take no memory from operator new, and a thread already tracing does not
// trace the allocations its own trace makes.
void Trace() {
    static thread_local bool inTrace = false;
    if (!tracing.load(std::memory_order_relaxed) || inTrace) return;
    inTrace = true;
    void* frames[48];
    const int depth = backtrace(frames, 48);
    static constexpr char Header[] = "allocation:\n";
    if (write(STDERR_FILENO, Header, sizeof Header - 1) >= 0)
        backtrace_symbols_fd(frames + 1, depth - 1, STDERR_FILENO);
    inTrace = false;
}
} // namespace

namespace Vellgate::Testing {
long long AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void TraceAllocations(bool on) {
    if (on) {
        // The first backtrace loads the unwinder, which allocates: before
        // tracing starts, not in the trace.
        void* frames[2];
        backtrace(frames, 2);
    }
    tracing.store(on, std::memory_order_relaxed);
}
} // namespace Vellgate::Testing

// The replacements pair malloc with free themselves; GCC cannot see that
// through the inlined calls and would warn about a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
