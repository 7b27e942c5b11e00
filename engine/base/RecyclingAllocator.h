#pragma once
// Recycled storage for small objects made and dropped all the time (level
// tree nodes and their exit lists, routine frames): blocks come from
// per-thread free lists by size class (16-byte steps up to 2 KiB), so code
// that has reached its steady state makes and drops them without touching
// the heap. Larger blocks use the global heap. Freed blocks stay on their
// list for the thread's life; a block is freed on the thread that took it.

#include <cstddef>
#include <new>

namespace Engine {

void* AllocateRecycled(std::size_t size);
void FreeRecycled(void* block, std::size_t size) noexcept;

template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() noexcept = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t),
                      "the free lists hand out blocks aligned for std::max_align_t only");
        return static_cast<T*>(AllocateRecycled(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { FreeRecycled(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace Engine
